/*
 * Holds the GLSL text that the renderer joins or compiles. A registered shader's vertex stage is a
 * header, VertexPrelude and its body; its fragment stage is a header, FragmentPrelude, Lighting,
 * SurfaceFunctions and its body, in that order because later pieces use names declared in earlier
 * ones. The sky and interface texts carry their own version line and stand alone. Uniforms are
 * found by name from C++, so renaming one here silently cuts it off from its value.
 */
#include "engine/render/ShaderSources.h"

namespace hr::ShaderSources {

// The attribute locations must match the mesh's vertex layout. A bone is sent as three rows to
// save uniforms, and BoneMatrix turns them into columns: bone 5 reads uBones[15] to uBones[17].
// The weights in the slots used must add up to 1, because vWorldPos takes world.xyz without
// dividing by w. Normals leave here at any length, so whoever lights with them must normalise
// first.
const char* const VertexPrelude = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uTime;

out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

#ifdef SKINNED
// Each bone is the top three rows of its skin matrix (bone to world times inverse bind).
uniform vec4 uBones[MAX_BONES * 3];
mat4 BoneMatrix(float index) {
    int i = int(index) * 3;
    vec4 a = uBones[i], b = uBones[i + 1], c = uBones[i + 2];
    return mat4(vec4(a.x, b.x, c.x, 0.0), vec4(a.y, b.y, c.y, 0.0), vec4(a.z, b.z, c.z, 0.0),
                vec4(a.w, b.w, c.w, 1.0));
}
#endif

void StandardVertex() {
#ifdef SKINNED
    // Only the slots the mesh uses: the rest hold no weight.
    mat4 skin = BoneMatrix(aBones.x) * aWeights.x;
#if SKIN_SLOTS > 1
    skin += BoneMatrix(aBones.y) * aWeights.y;
#endif
#if SKIN_SLOTS > 2
    skin += BoneMatrix(aBones.z) * aWeights.z;
#endif
#if SKIN_SLOTS > 3
    skin += BoneMatrix(aBones.w) * aWeights.w;
#endif
    vec4 world = skin * vec4(aPosition, 1.0);
    vNormal = mat3(skin) * aNormal;
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
#endif
    vWorldPos = world.xyz;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Needs uCameraPosition from a prelude in front of it, a unit normal and a unit sun direction.
// Squaring and the square root stand in for the sRGB curve. With uWrap at 0.5, a face side-on to
// the sun gets wrapped = 0.5 / 1.5 = 0.33 and diffuse of about 0.26; light ends at ndl = -0.5. In
// shade, linear channels of 0.25 and 0.04 become about 0.169 and 0.011, so their ratio widens and
// the colour looks richer. Gloss from 0 to 1 moves the highlight's exponent from 6 to 64, and zero
// gloss removes it.
const char* const Lighting = R"(
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyFill;
uniform vec3 uBounceFill;
uniform vec3 uRimColor;
uniform float uWrap;
uniform float uCharacterRim;  // extra rim the renderer gives characters

uniform vec4 _Color;
uniform float _Gloss;
uniform float _Rim;
uniform float _Unlit;

// Colours are sRGB; light adds up in (roughly) linear terms.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }

// The game's light: a warm sun that wraps softly past the terminator, sky-blue fill from above, warm
// bounce from below, a soft highlight and a light rim. Nothing falls to black.
vec3 ToyLight(vec3 albedo, vec3 n, vec3 worldPos, float gloss, float rim) {
    vec3 base = ToLinear(albedo);
    vec3 v = normalize(uCameraPosition - worldPos);
    float ndl = dot(n, uSunDirection);
    float wrapped = clamp((ndl + uWrap) / (1.0 + uWrap), 0.0, 1.0);
    float diffuse = wrapped * wrapped * (3.0 - 2.0 * wrapped);
    float up = n.y * 0.5 + 0.5;
    vec3 ambient = mix(uBounceFill, uSkyFill, up);
    // Shade keeps its colour: the away side is deeper and richer, not greyer.
    vec3 shaded = mix(base * sqrt(base) * 1.35, base, diffuse);
    vec3 lit = shaded * ambient + base * uSunColor * diffuse;
    vec3 h = normalize(uSunDirection + v);
    float highlight = pow(max(dot(n, h), 0.0), 6.0 + 58.0 * gloss) * gloss * smoothstep(-0.1, 0.3, ndl);
    float facing = 1.0 - max(dot(n, v), 0.0);
    float edge = smoothstep(0.68, 0.97, facing) * max(rim, uCharacterRim);
    lit += uSunColor * highlight * 0.35 + uRimColor * edge * (0.1 + 0.9 * up * up);
    return ToDisplay(lit);
}

vec4 Premultiplied(vec3 rgb, float alpha) { return vec4(rgb * alpha, alpha); }
)";

// The fragment stage has no default float precision in GLSL ES, so the precision line is required.
// Uniforms declared in both stages, such as uCameraPosition, must agree in type and precision or
// linking fails.
const char* const FragmentPrelude = R"(
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

uniform vec3 uCameraPosition;
uniform float uTime;

uniform sampler2D _MainTex;
uniform float _Cutoff;
)";

// Pictures are stored premultiplied, so the colour is divided by alpha before tinting and
// multiplied again at the end: 0.4 at alpha 0.5 is a straight 0.8. Alpha 0 is handled apart to
// avoid dividing by zero. A cutoff of 0 turns the test off; at 0.5, a pixel of exactly 0.5 is
// dropped. Back faces flip the normal, so two-sided surfaces are lit on the side being seen.
const char* const SurfaceFunctions = R"(
// The material's colour, the vertex colour and the picture, with straight alpha. A material without a
// picture is drawn by a program that samples none: the same colour at a good deal less work a pixel.
vec4 SurfaceColor() {
#ifdef UNTEXTURED
    return _Color * vColor;
#else
    vec4 tex = texture(_MainTex, vUv);
    vec3 picture = tex.a > 0.0 ? tex.rgb / tex.a : vec3(0.0);
    vec4 c = _Color * vColor;
    return vec4(c.rgb * picture, c.a * tex.a);
#endif
}

// The surface lit a pixel at a time, premultiplied; a cut-out's clear parts are dropped.
vec4 LitPixel() {
    vec4 surface = SurfaceColor();
    if (surface.a <= _Cutoff && _Cutoff > 0.0) discard;
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 rgb = _Unlit > 0.5 ? surface.rgb : ToyLight(surface.rgb, n, vWorldPos, _Gloss, _Rim);
    return Premultiplied(rgb, surface.a);
}
)";

// The body's main only calls the prelude's function of the same name; a shader that bends the mesh
// can call it and then adjust the outputs.
const char* const StandardVertex = R"(
void main() { StandardVertex(); }
)";

// "Toon/Lit" and "Toon/Unlit" share this body; the material's _Unlit value, above 0.5 or not,
// decides whether light is applied.
const char* const StandardFragment = R"(
void main() { fragColor = LitPixel(); }
)";

// Still, matte scenery lit at its corners: its faces are flat, so the sun and the fills come out the
// same as lighting each pixel, and the pixels only blend the corners' colours. Pictures and cut-outs
// are still lit a pixel at a time.
const char* const VertexLitVertex = R"(
#ifdef UNTEXTURED
out vec4 vLit;
#endif
void main() {
    StandardVertex();
#ifdef UNTEXTURED
    vec4 surface = _Color * aColor;
    vec3 rgb = _Unlit > 0.5 ? surface.rgb : ToyLight(surface.rgb, normalize(vNormal), vWorldPos, _Gloss, _Rim);
    vLit = Premultiplied(rgb, surface.a);
#endif
}
)";

// vLit exists only under UNTEXTURED, which both stages receive from the same header, so their
// interfaces match. It arrives premultiplied and is written out as it is.
const char* const VertexLitFragment = R"(
#ifdef UNTEXTURED
in vec4 vLit;
void main() { fragColor = vLit; }
#else
void main() { fragColor = LitPixel(); }
#endif
)";

// A pixel is dropped when it lies above the surface, measured against gravity: with the surface at
// y = 1 and gravity straight down, y = 1.2 gives 0.2 and goes, y = 0.8 gives -0.2 and stays. A
// gravity vector near zero falls back to straight down, as normalising it would divide by zero.
// Back faces are lit with the upward direction as their normal, so the curved inside looks like
// one flat top; with back faces culled, the cut would show a hole.
const char* const LiquidFragment = R"(
uniform vec4 _SurfaceLevel;
uniform vec4 _GravityDirection;
void main() {
    vec3 down = length(_GravityDirection.xyz) > 1e-4 ? normalize(_GravityDirection.xyz) : vec3(0.0, -1.0, 0.0);
    if (dot(vWorldPos - _SurfaceLevel.xyz, -down) > 0.0) discard;
    vec4 surface = SurfaceColor();
    vec3 rgb;
    if (gl_FrontFacing) {
        rgb = ToyLight(surface.rgb, normalize(vNormal), vWorldPos, max(_Gloss, 0.4), _Rim);
    } else {
        // Inside faces seen through the cut stand in for the flat top of the liquid.
        rgb = ToyLight(min(surface.rgb * 1.18 + 0.04, vec3(1.0)), -down, vWorldPos, 0.6, 0.0);
    }
    fragColor = Premultiplied(rgb, surface.a);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), which enclose the
// whole screen. Depth equals w, so the sky lands on the far plane; against a depth buffer cleared
// to 1, the test must let equal values through.
const char* const SkyVertex = R"(#version 300 es
precision highp float;
out vec2 vScreen;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vScreen = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is taken back to the far plane and made into a view direction. With a field of view
// of 1 radian, the sky reaches its zenith colour 0.1 radians above the horizon. Billows adds four
// octaves of noise, each half as strong as the last. Cloud cover lowers the density threshold: at
// 0.5 the edge runs from 0.45 to 0.55, at 1 from 0.3 to 0.42. Adding 0.6 to dir.y keeps the
// divisor well above zero at the horizon. A second density sample, slightly offset, picks the
// shaded parts.
const char* const SkyFragment = R"(#version 300 es
precision highp float;
in vec2 vScreen;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uCloudLight;
uniform vec3 uCloudShade;
uniform float uCloudCover;
uniform float uCloudScale;
uniform float uFieldOfView;  // vertical, radians
uniform float uTime;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
float Billows(vec2 p) {
    float sum = 0.0, amp = 0.55;
    for (int i = 0; i < 4; ++i) {
        sum += Noise(p) * amp;
        p = p * 2.03 + vec2(1.7, 9.2);
        amp *= 0.5;
    }
    return sum;
}

void main() {
    vec4 far = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    // The camera mostly looks down on the school, so the gradient is measured in screen heights above
    // the horizon rather than in degrees.
    float height = smoothstep(-0.01, 0.1, asin(clamp(dir.y, -1.0, 1.0)) / uFieldOfView);
    vec3 sky = mix(uHorizon, uZenith, height);
    // A soft warm glow around the sun.
    float sun = max(dot(dir, uSunDirection), 0.0);
    sky += vec3(1.0, 0.93, 0.75) * pow(sun, 24.0) * 0.35;

    // Clouds on a flat layer overhead, thinning towards the horizon.
    // Clouds on a low dome, so they stay round and large near the horizon.
    if (dir.y > -0.02 && uCloudCover > 0.0) {
        vec2 p = dir.xz / (dir.y + 0.6) * uCloudScale + vec2(uTime * 0.01, uTime * 0.003);
        float density = Billows(p * 2.0);
        float puff = smoothstep(0.6 - uCloudCover * 0.3, 0.68 - uCloudCover * 0.26, density);
        float underside = clamp((Billows(p * 2.0 + vec2(0.05, 0.11)) - density) * 3.0 + 0.35, 0.0, 1.0);
        vec3 cloud = mix(uCloudLight, uCloudShade, underside);
        float fade = smoothstep(-0.02, 0.08, dir.y);
        sky = mix(sky, cloud, puff * fade);
    }
    fragColor = vec4(sky, 1.0);
}
)";

// Uses its own vertex layout, where location 1 is the uv and 2 the colour, so mesh vertex arrays
// do not fit it.
const char* const InterfaceVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const InterfaceFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uPicture;
void main() {
    // The picture is premultiplied; the vertex colour is straight.
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    fragColor = texture(uPicture, vUv) * tint;
}
)";

// A mask's shape: where its picture covers more than half. Only the stencil sees it.
const char* const InterfaceMaskFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uPicture;
void main() {
    vec4 picture = texture(uPicture, vUv);
    if (picture.a <= 0.5) discard;
    fragColor = picture;
}
)";

// Quads that show one texel of their picture all over: that texel instead of a sample, to the same
// effect at far less work a pixel.
const char* const InterfacePlainFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uTexel;  // premultiplied
void main() {
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    fragColor = uTexel * tint;
}
)";

} // namespace hr::ShaderSources
