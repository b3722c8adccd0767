#pragma once

// A compiled and linked GL program with its uniform locations cached. Internal to the renderer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

namespace hr {

class ShaderProgram {
public:
    // Null, with the compiler's log in `log`, when either stage fails.
    static std::unique_ptr<ShaderProgram> Build(const std::string& vertex, const std::string& fragment,
                                                std::string* log);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False once the context it was made in is gone.
    bool Current() const;
    void Use() const;

    int Location(std::string_view name);
    // The locations every item sets, looked up once.
    struct Common {
        int model, normalMatrix, characterRim, bones;
        int color, unlit, gloss, rim, cutoff;
    };
    const Common& CommonLocations();
    // The location of a material property's uniform, or -1 when this program has none.
    int PropertyLocation(int propertyId);

    void Set(int location, float v) const;
    void Set(int location, int v) const;
    void Set(int location, Vec2 v) const;
    void Set(int location, Vec3 v) const;
    void Set(int location, Vec4 v) const;
    void Set(int location, const Mat3& m) const;
    void Set(int location, const Mat4& m) const;
    void SetArray(int location, const Vec4* values, int count) const;

    // Which material properties the last material set here, so the next one clears what it lacks.
    std::vector<int> propertiesSet;
    // The frame whose shared values (camera, light) this program holds.
    std::uint64_t frameStamp = 0;

private:
    ShaderProgram() = default;

    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
    std::unordered_map<std::string, int> locations_;
    std::unordered_map<int, int> propertyLocations_;
    Common common_{};
    bool commonFound_ = false;
};

} // namespace hr
