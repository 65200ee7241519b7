// Vectors and rotations as texts of blank-separated numbers, and integers as
// decimal texts, each with a default for text that does not parse.
#pragma once

#include <string>
#include <string_view>

class Conversions {
public:
    struct Vector2 {
        float x = 0, y = 0;
        bool operator==(const Vector2&) const = default;
    };
    struct Vector3 {
        float x = 0, y = 0, z = 0;
        bool operator==(const Vector3&) const = default;
    };
    struct Quaternion {
        float x = 0, y = 0, z = 0, w = 1;
        bool operator==(const Quaternion&) const = default;
    };

    static inline const std::string VALUE_SEPARATOR = " ";

    static std::string Vector2ToString(const Vector2& value);
    static std::string Vector3ToString(const Vector3& value);
    static std::string QuaternionToString(const Quaternion& value);
    // With the wrong number of parts, or a part that is not a number, the
    // default comes back whole.
    static Vector2 StringToVector2(std::string_view data, const Vector2& defaultValue);
    static Vector3 StringToVector3(std::string_view data, const Vector3& defaultValue);
    static Quaternion StringToQuaternion(std::string_view data, const Quaternion& defaultValue);

    // A decimal integer (blanks around it and a leading "+" allowed), else the
    // default; parsed tells which.
    static int StringToInt(std::string_view data, int defaultValue, bool* parsed = nullptr);
    static std::string IntToString(int value);

    // The shortest text that reads back as the same float ("0.5", "1", "1e-05").
    static std::string FloatToString(float value);
    static bool StringToFloat(std::string_view text, float& value);
};
