/*
 * Keeps a material's settings and maps shader property names to integer ids through one table
 * shared by the whole process. Colour set as a vector and unlit set as a float go to ordinary
 * fields, while other values sit in a list searched by id. Getters convert when the stored kind
 * differs from the one asked for. A separate helper gives a caller its own copy of a material to
 * change.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include <spdlog/spdlog.h>

namespace hr {

namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names; // by id; a deque keeps references stable

    PropertyNames() {
        // In the order of the ids in MaterialProperty.
        for (const char* builtIn : {"_Color", "_MainTex", "_Gloss", "_Rim", "_Unlit", "_Cutoff"}) {
            names.emplace_back(builtIn);
            // The size is read after the name is added, so ids start at 1: "_Color" gets 1 and
            // "_Cutoff" gets 6.
            ids.emplace(builtIn, static_cast<int>(names.size()));
        }
    }
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

} // namespace

int Material::PropertyId(std::string_view name) {
    PropertyNames& names = Names();
    std::lock_guard lock(names.mutex);
    std::string key(name);
    if (auto it = names.ids.find(key); it != names.ids.end()) return it->second;
    // Read before the push, hence the + 1: after the six built-in names the first new one gets 7.
    int id = static_cast<int>(names.names.size()) + 1;
    names.names.push_back(key);
    names.ids.emplace(std::move(key), id);
    return id;
}

// An id outside the table gives an empty string. The reference outlives the lock, which works
// because names are never removed.
const std::string& Material::PropertyName(int id) {
    static const std::string none;
    PropertyNames& names = Names();
    std::lock_guard lock(names.mutex);
    if (id < 1 || id > static_cast<int>(names.names.size())) return none;
    return names.names[static_cast<std::size_t>(id - 1)];
}

Material::Material(std::shared_ptr<Shader> shaderToUse) : shader(std::move(shaderToUse)) {
    if (!shader) shader = Shader::Find(Shaders::Lit);
}

std::shared_ptr<Material> Material::Lit(Color c) {
    auto material = std::make_shared<Material>(Shader::Find(Shaders::Lit));
    material->color = c;
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color c) {
    auto material = std::make_shared<Material>(Shader::Find(Shaders::Unlit));
    material->color = c;
    material->unlit = true;
    return material;
}

std::shared_ptr<Material> Material::WithShader(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    // Checked here because the constructor would put the Lit shader in place of a null one.
    if (!shader) return nullptr;
    auto material = std::make_shared<Material>(shader);
    material->name = std::string(shaderName);
    return material;
}

std::shared_ptr<Material> Material::Copy() const {
    return std::make_shared<Material>(*this);
}

Material::Value* Material::Find(int id) {
    for (auto& [key, value] : properties_)
        if (key == id) return &value;
    return nullptr;
}

const Material::Value* Material::Find(int id) const {
    return const_cast<Material*>(this)->Find(id);
}

// Replaces the whole value, so an id set as a float and then as a vector keeps only the vector.
void Material::Put(int id, Value value) {
    if (Value* existing = Find(id))
        *existing = value;
    else
        properties_.emplace_back(id, value);
}

void Material::SetFloat(int id, float value) {
    if (id == MaterialProperty::Unlit)
        unlit = value > 0.5f;
    else
        Put(id, value);
}

void Material::SetVector(int id, Vec4 value) {
    if (id == MaterialProperty::Color)
        color = {value.x, value.y, value.z, value.w};
    else
        Put(id, value);
}

void Material::SetColor(int id, Color value) {
    SetVector(id, value.ToVec4());
}

float Material::GetFloat(int id, float fallback) const {
    if (id == MaterialProperty::Unlit) return unlit ? 1.0f : 0.0f;
    const Value* v = Find(id);
    if (!v) return fallback;
    if (const float* f = std::get_if<float>(v)) return *f;
    // A vector read as a float gives its x; GetVector goes the other way, turning 0.5 into (0.5,
    // 0, 0, 0).
    return std::get<Vec4>(*v).x;
}

Vec4 Material::GetVector(int id, Vec4 fallback) const {
    if (id == MaterialProperty::Color) return color.ToVec4();
    const Value* v = Find(id);
    if (!v) return fallback;
    if (const Vec4* vec = std::get_if<Vec4>(v)) return *vec;
    return Vec4(std::get<float>(*v), 0, 0, 0);
}

Color Material::GetColor(int id, Color fallback) const {
    Vec4 v = GetVector(id, fallback.ToVec4());
    return {v.x, v.y, v.z, v.w};
}

bool Material::HasProperty(int id) const {
    return id == MaterialProperty::Color || id == MaterialProperty::Unlit || Find(id) != nullptr;
}

// Copies the slot's material the first time and notes the copy in `owned`, so later calls return
// that same copy and the original keeps its settings for its other holders. An empty slot gets a
// Lit material first; index 2 on an empty list leaves slots 0 and 1 null.
Material& OwnMaterialIn(std::vector<std::shared_ptr<Material>>& materials, std::vector<const Material*>& owned,
                        std::size_t index) {
    if (materials.size() <= index) materials.resize(index + 1);
    auto& slot = materials[index];
    if (!slot) slot = Material::Lit();
    if (std::find(owned.begin(), owned.end(), slot.get()) == owned.end()) {
        slot = slot->Copy();
        owned.push_back(slot.get());
    }
    return *slot;
}

} // namespace hr
