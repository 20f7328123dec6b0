// Smooths the steps along the edges of a picture drawn with one sample a pixel: where the brightness of the four
// diagonal neighbours shows an edge, the pixel is blended with others along it. Colours are premultiplied, so that a
// picture's outline against a clear background is smoothed too. Rows count from the bottom.
precision highp float;

uniform sampler2D picture;
uniform vec2 texelSize;
// Of the part in use, so that no other picture's pixels bleed in: its far corner in texture coordinates, and its last
// texel.
uniform vec2 usedCorner;
uniform ivec2 lastTexel;

out vec4 color;

// How far along an edge it blends, in texels.
const float kLongestBlend = 8.0;
// Keep the blend short where all around is dark, or nearly flat.
const float kDarkReduction = 1.0 / 8.0;
const float kLeastReduction = 1.0 / 128.0;
// Less contrast than this, against the brightest, is not an edge.
const float kEdgeContrast = 1.0 / 16.0;
const float kLeastEdgeContrast = 1.0 / 32.0;

// Seen over mid grey, so that coverage counts as much as colour.
float Brightness(vec4 c) {
    return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + (1.0 - c.a) * 0.5;
}

// A whole texel, which needs no filtering.
vec4 Near(ivec2 offset) {
    return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), lastTexel), 0);
}

vec4 Between(vec2 uv) {
    return texture(picture, clamp(uv, texelSize * 0.5, usedCorner - texelSize * 0.5));
}

void main() {
    vec4 middle = Near(ivec2(0, 0));
    float m = Brightness(middle);
    float lowerLeft = Brightness(Near(ivec2(-1, -1)));
    float lowerRight = Brightness(Near(ivec2(1, -1)));
    float upperLeft = Brightness(Near(ivec2(-1, 1)));
    float upperRight = Brightness(Near(ivec2(1, 1)));
    float darkest = min(m, min(min(lowerLeft, lowerRight), min(upperLeft, upperRight)));
    float brightest = max(m, max(max(lowerLeft, lowerRight), max(upperLeft, upperRight)));
    if (brightest - darkest < max(kEdgeContrast * brightest, kLeastEdgeContrast)) {
        color = middle;
        return;
    }

    // Across the brightness's slope, which is along the edge.
    vec2 along = vec2((upperLeft + upperRight) - (lowerLeft + lowerRight),
                      (lowerLeft + upperLeft) - (lowerRight + upperRight));
    float reduction = max((lowerLeft + lowerRight + upperLeft + upperRight) * 0.25 * kDarkReduction, kLeastReduction);
    along /= min(abs(along.x), abs(along.y)) + reduction;
    along = clamp(along, vec2(-kLongestBlend), vec2(kLongestBlend)) * texelSize;

    vec2 uv = gl_FragCoord.xy * texelSize;
    vec4 inner = 0.5 * (Between(uv - along / 6.0) + Between(uv + along / 6.0));
    vec4 outer = inner * 0.5 + 0.25 * (Between(uv - along * 0.5) + Between(uv + along * 0.5));
    // The longer blend crossed another edge.
    float outerBrightness = Brightness(outer);
    color = outerBrightness < darkest || outerBrightness > brightest ? inner : outer;
}
