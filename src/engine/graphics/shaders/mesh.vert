#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

layout(location = 0) out vec2 fragmentUv;
layout(location = 1) out vec4 fragmentColor;

layout(std140, binding = 0) uniform Uniforms {
  mat4 matrix;
  float opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main() {
  fragmentUv = uv;
  fragmentColor = color * opacity;
  gl_Position = matrix * position;
}
