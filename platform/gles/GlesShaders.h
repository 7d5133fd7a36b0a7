// GLSL ES 3.00 sources of the renderer's programs.
#pragma once

namespace Platform::GlesShaders {

// Lit meshes: a sky/ground ambient by the normal's height, a wrapped diffuse term from the sun (soft on the
// shadow side, so shapes read on a small screen), cut by the sun's shadow map, and the emission colour
// added on top. The two terms are
// weighted so that a surface facing a sun high in the sky comes out at about its own colour.
inline constexpr const char* LIT_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* LIT_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform float uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec4 fragColor;
// 1 where the sun reaches the surface, 0 in full shadow; four taps soften the edge.
float Sunlit() {
    vec3 s = vShadow.xyz / vShadow.w;
    if (uShadowStrength <= 0.0 || any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0)))) {
        return 1.0;
    }
    float z = s.z - 0.002;
    float t = uShadowTexel;
    float sum = texture(uShadowMap, vec3(s.xy + vec2(-t, -t), z)) + texture(uShadowMap, vec3(s.xy + vec2(t, -t), z)) +
                texture(uShadowMap, vec3(s.xy + vec2(-t, t), z)) + texture(uShadowMap, vec3(s.xy + vec2(t, t), z));
    return mix(1.0, sum * 0.25, uShadowStrength);
}
void main() {
    vec3 n = normalize(vNormal);
    float wrapped = max((dot(n, -uLightDirection) + 0.25) / 1.25, 0.0) * Sunlit();
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 light = mix(vec3(1.0), ambient * 0.65 + uLightColor * (wrapped * 0.85), uLit);
    fragColor = vec4(uColor.rgb * light + uEmission.rgb, uColor.a);
}
)";

// Lit meshes whose vertices play a baked vertex animation (VertexAnimation): each vertex's position and
// normal come from the animation texture (column: the vertex; rows: position and normal of each frame),
// blended between the two frames around the moment uTime - uStart of playback; the fragment shader is
// LIT_FRAGMENT's.
inline constexpr const char* VAT_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
uniform highp sampler2D uVat;
uniform float uTime;
uniform float uStart;
uniform float uFrameRate;
uniform int uFrames;
uniform int uLoop;
out vec3 vNormal;
out vec4 vShadow;
vec3 Fetch(int frame, int row) {
    return texelFetch(uVat, ivec2(gl_VertexID, frame * 2 + row), 0).xyz;
}
void main() {
    float f = max(uTime - uStart, 0.0) * uFrameRate;
    int a = int(floor(f));
    int b = a + 1;
    float blend = fract(f);
    if (uLoop == 1) {
        a = a % uFrames;
        b = b % uFrames;
    } else if (a >= uFrames - 1) {
        a = uFrames - 1;
        b = a;
    }
    vec3 position = mix(Fetch(a, 0), Fetch(b, 0), blend);
    vec3 normal = mix(Fetch(a, 1), Fetch(b, 1), blend);
    vec4 world = uModel * vec4(position, 1.0);
    vNormal = uNormalMatrix * normal;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// The covered parts of meshes marked to show through occluders: the mesh again in one flat colour. Each
// vertex is drawn uPullTowardsEye metres nearer the eye along its line of sight (where it shows on screen is
// unchanged), so that a surface only just behind another (a boot sole in the ground) does not count as
// covered.
inline constexpr const char* SILHOUETTE_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uPullTowardsEye;
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 toEye = uEye - world;
    float distance = length(toEye);
    world += toEye * (min(uPullTowardsEye, distance * 0.5) / max(distance, 0.0001));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* SILHOUETTE_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

// Flat views: colour per vertex, with a shape cut out of the quad by its texture coordinates
// (0 square, 1 circle, 2 rounded square, 3 diamond).
inline constexpr const char* VIEW_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aShape;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
flat out int vShape;
void main() {
    vColor = aColor;
    vUv = aUv;
    vShape = int(aShape + 0.5);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* VIEW_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
flat in int vShape;
out vec4 fragColor;
void main() {
    vec2 d = vUv * 2.0 - 1.0;
    if (vShape == 1 && dot(d, d) > 1.0) discard;
    if (vShape == 2 && length(max(abs(d) - 0.7, 0.0)) > 0.3) discard;
    if (vShape == 3 && abs(d.x) + abs(d.y) > 1.0) discard;
    fragColor = vColor;
}
)";

// The UI overlay: textured, coloured 2D triangles in pixels.
inline constexpr const char* UI_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* UI_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

} // namespace Platform::GlesShaders
