uniform vec2 pixelSize;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

out vec2 fragmentUv;
out vec4 fragmentColor;

void main() {
    fragmentUv = uv;
    fragmentColor = color;
    gl_Position = vec4((position / pixelSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
