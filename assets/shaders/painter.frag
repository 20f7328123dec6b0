precision highp float;

uniform highp sampler2D picture;

in vec2 fragmentUv;
in vec4 fragmentColor;

out vec4 result;

void main() {
    result = fragmentColor;
#ifdef TEXTURED
    result *= texture(picture, fragmentUv);
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
