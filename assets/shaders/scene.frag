precision highp float;

in vec4 color;
out vec4 pixel;
#ifdef PICTURE
uniform sampler2D picture;
in vec2 pictureUv;
#endif

void main() {
#ifdef PICTURE
    pixel = color * texture(picture, pictureUv);
#else
    pixel = color;
#endif
}
