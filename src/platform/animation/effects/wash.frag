#version 440

// The part, and over it its silhouette in the wash's colour at the wash's strength (its alpha), both at the part's
// opacity: the same as the part drawn and then its silhouette over it, in one pass.
layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 wash;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 part = texture(source, texCoord);
    vec4 silhouette = vec4(wash.rgb, 1.0) * part.a;
    fragColor = qt_Opacity * (wash.a * silhouette + (1.0 - qt_Opacity * wash.a * part.a) * part);
}
