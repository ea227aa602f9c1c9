#version 440

// A soft, dimmed copy of the screen for the sides of a window that is wider or taller than the game.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 spread;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    // The source is mipmapped: the bias reads a coarse level, and the ring of taps smooths its texels away.
    const float bias = 3.0;
    vec4 sum = texture(source, qt_TexCoord0, bias) * 0.2;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.785398;
        sum += texture(source, qt_TexCoord0 + spread * vec2(cos(angle), sin(angle)), bias) * 0.1;
    }
    fragColor = sum * qt_Opacity;
}
