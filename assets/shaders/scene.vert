// All of the lighting is done here, once for each vertex: faces are flat, and pixels are what a software renderer pays
// for most dearly.
layout(location = 0) in vec3 position;
// In steps, with the material slot of the vertex's part, modulo four, in w: from -2 to 1 for 2, 3, 0 and 1.
layout(location = 1) in vec4 normalAndSlot;
layout(location = 2) in vec4 albedo;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection;
uniform mat4 world;
uniform mat3 normalMatrix;
uniform vec3 eye;
uniform vec3 towardsSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;
uniform vec3 hazeColor;
uniform vec2 haze;  // Where it starts, and how much thicker it gets with each metre.
// The material of each slot, so that the parts of a mesh can be drawn in one go.
uniform vec4 tints[4];
uniform vec4 glowsAndGlosses[4];

out vec4 color;
#ifdef PICTURE
uniform vec4 pictureRect;
out vec2 pictureUv;
#endif

void main() {
    vec4 placed = world * vec4(position, 1.0);
    gl_Position = viewProjection * placed;

    int slot = int(normalAndSlot.w + 4.5) % 4;
    vec4 glowAndGloss = glowsAndGlosses[slot];
    vec3 normal = normalAndSlot.xyz;
    vec4 base = albedo * tints[slot];
    vec3 shaded = base.rgb;
    vec3 toEye = eye - placed.xyz;
    float eyeDistance = length(toEye);
    if (normal != vec3(0.0)) {
        vec3 facing = normalize(normalMatrix * normal);
        shaded *= mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, towardsSun), 0.0);
        float highlight = max(dot(facing, normalize(toEye / eyeDistance + towardsSun)), 0.0);
        highlight *= highlight;
        highlight *= highlight;
        highlight *= highlight;
        shaded = mix(shaded, vec3(1.0), highlight * highlight * glowAndGloss.w);
    }
    shaded = mix(min(shaded, 1.0), vec3(1.0), glowAndGloss.rgb);
    shaded = mix(shaded, hazeColor, clamp((eyeDistance - haze.x) * haze.y, 0.0, 1.0));
    color = vec4(shaded * base.a, base.a);
#ifdef PICTURE
    pictureUv = pictureRect.xy + uv * pictureRect.zw;
#endif
}
