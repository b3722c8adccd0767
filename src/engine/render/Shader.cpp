/*
 * Keeps shaders by name in one map and compiles their programs lazily, one for each variant the
 * renderer asks for. Program turns skinning and texturing into a variant index, puts matching
 * defines and preludes in front of the source, and keeps the result while its drawing context
 * lasts. The map is guarded by a mutex, but Program takes no lock and needs the thread on which
 * the context is current.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <spdlog/spdlog.h>

#include "engine/render/GpuContext.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"

namespace hr {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;

    Registry() {
        using namespace ShaderSources;
        for (std::string_view name : {Shaders::Lit, Shaders::Unlit})
            shaders.emplace(std::string(name), std::make_shared<Shader>(
                                                   std::string(name), ShaderSource{StandardVertex, StandardFragment}));
        // Lighting goes into the vertex source here because Program puts it only in front of the
        // fragment stage, and this shader calls ToyLight at the vertices.
        shaders.emplace(
            std::string(Shaders::VertexLit),
            std::make_shared<Shader>(std::string(Shaders::VertexLit),
                                     ShaderSource{std::string(Lighting) + VertexLitVertex, VertexLitFragment}));
        shaders.emplace(
            std::string(Shaders::Liquid),
            std::make_shared<Shader>(std::string(Shaders::Liquid), ShaderSource{StandardVertex, LiquidFragment}));
    }
};

Registry& TheRegistry() {
    // Built on first use, so the kit's shaders are in the map before any Register or Find reaches
    // it.
    static Registry registry;
    return registry;
}

std::string Header(int skinSlots, bool textured) {
    // GLSL wants the version directive before everything else, so this header must lead the joined
    // source. Both stages get the same defines, which keeps their matching inputs and outputs in
    // step.
    std::string header = "#version 300 es\n";
    if (skinSlots > 0)
        header += "#define SKINNED 1\n#define MAX_BONES " + std::to_string(ShaderSources::MaxBones) +
                  "\n#define SKIN_SLOTS " + std::to_string(skinSlots) + "\n";
    if (!textured) header += "#define UNTEXTURED 1\n";
    return header;
}

} // namespace

Shader::Shader(std::string name, ShaderSource source) : name_(std::move(name)), source_(std::move(source)) {}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Register(std::string name, ShaderSource source) {
    auto shader = std::make_shared<Shader>(name, std::move(source));
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.shaders[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto it = registry.shaders.find(name); it != registry.shaders.end()) return it->second;
    std::string known;
    for (auto& [key, shader] : registry.shaders) known += (known.empty() ? "" : ", ") + key;
    spdlog::error("No shader is named \"{}\"; register it with Shader::Register first (there are: {})", name, known);
    return nullptr;
}

bool Shader::Exists(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.shaders.find(name) != registry.shaders.end();
}

ShaderProgram* Shader::Program(bool skinned, bool textured, int skinSlots) {
    const int slots = skinned ? std::clamp(skinSlots, 1, MaxSkinSlots) : 0;
    // Two entries for each slot count: still and textured is 0, three slots without a picture is 3
    // * 2 + 1 = 7, and the highest is 4 * 2 + 1 = 9, the last of the ten.
    const std::size_t variant = static_cast<std::size_t>(slots) * 2 + (textured ? 0 : 1);
    auto& program = programs_[variant];
    bool& failed = failed_[variant];
    // A program from an earlier context is dropped here and built again below.
    if (program && !program->Current()) program.reset();
    if (!program && !failed && GpuContext::Available()) {
        std::string log;
        program = ShaderProgram::Build(Header(slots, textured) + ShaderSources::VertexPrelude + source_.vertex,
                                       Header(slots, textured) + ShaderSources::FragmentPrelude +
                                           ShaderSources::Lighting + ShaderSources::SurfaceFunctions + source_.fragment,
                                       &log);
        if (!program) {
            spdlog::error("Shader \"{}\" did not compile: {}", name_, log);
            // Remembered so that a broken source is not compiled again at every draw; having no
            // context does not count as a failure.
            failed = true;
        }
    }
    return program.get();
}

} // namespace hr
