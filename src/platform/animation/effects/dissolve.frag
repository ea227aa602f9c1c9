#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float level;
    float edges;
    vec4 edgeColor;
};
layout(binding = 1) uniform sampler2D source;

float hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(41.3, 89.7))) * 9371.17);
}

float noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), blend.x),
               mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), blend.x), blend.y);
}

void main() {
    const float rim = 0.1;
    vec4 colour = texture(source, qt_TexCoord0);
    float depth = level * (1.0 + rim) - 0.7 * noise(qt_TexCoord0 * 7.0) - 0.3 * noise(qt_TexCoord0 * 23.0);
    colour.rgb = mix(colour.rgb, edgeColor.rgb * colour.a, edges * (1.0 - smoothstep(0.0, rim, depth)));
    fragColor = colour * smoothstep(0.0, 0.015, depth) * qt_Opacity;
}
