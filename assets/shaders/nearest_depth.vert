// Rectangles in GL pixels from the bottom left of the target, at the nearest depth.
uniform vec2 targetSize;

layout(location = 0) in vec2 position;

void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, -1.0, 1.0);
}
