precision highp float;

uniform highp sampler2D picture;

in vec2 fragmentUv;
in vec4 fragmentColor;

out vec4 result;

#ifdef SMOOTHED
// A 3D picture is drawn with one sample a pixel, and its edges are smoothed as it is shown: where the brightness of a
// texel's four diagonal neighbours shows an edge, it is blended with others along the edge. Colours are premultiplied,
// so that an outline against a clear background is smoothed too. It reads whole texels, through a sampler that takes
// the nearest and clamps to the edge: that costs less than fetching a texel and clamping its place here, and a filtered
// read costs four.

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

// What lies at `at`, in texels, filtered across an edge that runs along x, or else along y, and taken from the nearest
// texel along it. Across the edge is where the blend stands in for what the edge covers of each pixel; and two texels
// cost half of what a filtered read costs, which is four.
vec4 AcrossEdge(vec2 texel, vec2 at, bool runsAlongX) {
    vec2 lower = floor(at - 0.5);
    vec2 weight = at - 0.5 - lower;
    vec2 nearest = floor(at);
    // The middles of the two texels.
    vec2 first = (runsAlongX ? vec2(nearest.x, lower.y) : vec2(lower.x, nearest.y)) + 0.5;
    vec2 second = first + (runsAlongX ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    return mix(textureLod(picture, first * texel, 0.0), textureLod(picture, second * texel, 0.0),
               runsAlongX ? weight.y : weight.x);
}

vec4 Smoothed(vec2 uv) {
    vec2 size = vec2(textureSize(picture, 0));
    vec2 texel = 1.0 / size;
    vec2 position = uv * size;
    float lowerLeft = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(-1, -1)));
    float lowerRight = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(1, -1)));
    float upperLeft = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(-1, 1)));
    float upperRight = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(1, 1)));
    vec4 middle = textureLod(picture, uv, 0.0);
    float m = Brightness(middle);
    float darkest = min(m, min(min(lowerLeft, lowerRight), min(upperLeft, upperRight)));
    float brightest = max(m, max(max(lowerLeft, lowerRight), max(upperLeft, upperRight)));
    if (brightest - darkest < max(kEdgeContrast * brightest, kLeastEdgeContrast)) return middle;

    // Across the brightness's slope, which is along the edge.
    vec2 along = vec2((upperLeft + upperRight) - (lowerLeft + lowerRight),
                      (lowerLeft + upperLeft) - (lowerRight + upperRight));
    float reduction = max((lowerLeft + lowerRight + upperLeft + upperRight) * 0.25 * kDarkReduction, kLeastReduction);
    along /= min(abs(along.x), abs(along.y)) + reduction;
    vec2 reach = clamp(along, vec2(-kLongestBlend), vec2(kLongestBlend)) * 0.5;

    // Half the texel itself and a quarter each of two reads far along the edge: a software renderer pays for every read
    // in every pixel, edge or not, and two more reads near the middle brought the edge no closer to what it covers of
    // each pixel.
    bool runsAlongX = abs(reach.x) >= abs(reach.y);
    vec4 far = AcrossEdge(texel, position - reach, runsAlongX) + AcrossEdge(texel, position + reach, runsAlongX);
    vec4 blend = middle * 0.5 + far * 0.25;
    // The blend crossed another edge.
    float blendBrightness = Brightness(blend);
    return blendBrightness < darkest || blendBrightness > brightest ? middle : blend;
}
#endif

void main() {
    result = fragmentColor;
#if defined(IN_PLACE)
    result *= Smoothed(gl_FragCoord.xy / vec2(textureSize(picture, 0)));
#elif defined(SMOOTHED)
    result *= Smoothed(fragmentUv);
#elif defined(TEXTURED)
    result *= texture(picture, fragmentUv);
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
