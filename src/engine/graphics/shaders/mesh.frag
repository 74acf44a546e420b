#version 440

layout(location = 0) in vec2 fragmentUv;
layout(location = 1) in vec4 fragmentColor;

layout(location = 0) out vec4 result;

layout(binding = 1) uniform sampler2D picture;

void main() { result = texture(picture, fragmentUv) * fragmentColor; }
