// Copies a still layer's colour and depth, texel for texel, into the same place of the picture being drawn.
precision highp float;

uniform highp sampler2D colour;
uniform highp sampler2D depth;

out vec4 result;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    result = texelFetch(colour, at, 0);
    gl_FragDepth = texelFetch(depth, at, 0).r;
}
