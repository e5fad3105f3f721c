#pragma once

/// A colour with its opacity, each part from 0 to 1. One that was never set is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        const auto share = [](int part) { return static_cast<float>(part) / 255; };
        return {share(red), share(green), share(blue), share(alpha)};
    }

    bool operator==(const Color&) const = default;

    void Serialize(auto& archive) {
        archive("r", r);
        archive("g", g);
        archive("b", b);
        archive("a", a);
    }
};
