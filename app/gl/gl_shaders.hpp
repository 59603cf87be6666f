#pragma once
// The renderer's shaders, GLSL ES 3.00 for GL ES 3.0 and WebGL 2 alike.

namespace bb::gl::shaders {

// Meshes, lit by one directional light over a sky/ground ambient. The light is worked out per
// vertex: the shapes are flat-faced or smooth and small, so it looks the same as per pixel and
// leaves the pixels (millions of them on a phone at 3x) only a colour to write. The shadow pass
// flattens the same instances onto the ground along the light and draws them as a dark veil.
inline constexpr const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_positionUnlit;
layout(location = 3) in vec4 i_scaleTwoSided;
layout(location = 4) in vec4 i_rotation;
layout(location = 5) in vec4 i_color;
layout(location = 6) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform int u_shadow;
uniform float u_shadowOpacity;
uniform float u_groundHeight;
uniform vec3 u_lightDirection;
uniform vec3 u_toLight;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_camera;
uniform vec3 u_forward;
uniform int u_orthographic;
out vec4 v_color;

vec3 rotate(vec4 q, vec3 v) {
  vec3 t = 2.0 * cross(q.xyz, v);
  return v + q.w * t + cross(q.xyz, t);
}

void main() {
  vec3 scale = i_scaleTwoSided.xyz;
  vec3 world = i_positionUnlit.xyz + rotate(i_rotation, a_position * scale);
  if (u_shadow == 1) {
    // Along the light onto the ground; what is already below it stays where it is.
    float above = max(world.y - u_groundHeight, 0.0);
    world += u_lightDirection * (above / max(-u_lightDirection.y, 0.2));
    world.y = max(world.y, u_groundHeight);
    v_color = vec4(0.0, 0.02, 0.05, u_shadowOpacity);
  } else if (i_positionUnlit.w > 0.5) {
    v_color = i_color * a_color;
  } else {
    // Normals go through the inverse scale, so stretched boxes keep square-on faces.
    vec3 safeScale = sign(scale) * max(abs(scale), vec3(1e-4)) + vec3(equal(scale, vec3(0.0)));
    vec3 n = normalize(rotate(i_rotation, a_normal / safeScale));
    if (i_scaleTwoSided.w > 0.5) {
      vec3 view = u_orthographic == 1 ? u_forward : world - u_camera;
      if (dot(n, view) > 0.0) n = -n;
    }
    vec3 ambient = mix(u_ground, u_sky, 0.5 + 0.5 * n.y);
    float diffuse = max(dot(n, u_toLight), 0.0);
    vec4 base = i_color * a_color;
    v_color = vec4(base.rgb * (ambient + vec3(0.5) * diffuse), base.a);
  }
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kWorldFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;

void main() {
  o_color = v_color;
}
)";

// The interface: rounded panels with soft edges and glyphs from the atlas, in draw order.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_color;
uniform vec2 u_scale;
out vec2 v_uv;
out vec2 v_local;
flat out vec4 v_shape;
out vec4 v_color;

void main() {
  v_uv = a_uv;
  v_local = a_local;
  v_shape = a_shape;
  v_color = a_color;
  gl_Position = vec4(a_position.x * u_scale.x - 1.0, 1.0 - a_position.y * u_scale.y, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 v_uv;
in vec2 v_local;
flat in vec4 v_shape;
in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 o_color;

void main() {
  float coverage;
  if (v_shape.w > 0.5) {
    coverage = texture(u_atlas, v_uv).r;
  } else {
    float r = v_shape.z;
    vec2 q = abs(v_local) - v_shape.xy + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    coverage = clamp(0.5 - d, 0.0, 1.0);
  }
  o_color = vec4(v_color.rgb, v_color.a * coverage);
}
)";

}  // namespace bb::gl::shaders
