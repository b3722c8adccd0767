/*
 * Compiles and links a vertex and fragment pair, then serves uniform locations and uploads values
 * for it. Each program records the context generation it was built in, which decides whether its
 * GL name may still be used or deleted. Locations are cached by name and again by property id. The
 * Set functions write to whichever program GL has in use, so Use must come before them.
 */
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Material.h"

namespace hr {

namespace {

GLuint Compile(GLenum stage, const std::string& source, std::string* log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[4096];
        glGetShaderInfoLog(shader, sizeof(buffer), nullptr, buffer);
        // Appended rather than assigned, so the log can hold the errors of both stages.
        if (log) *log += std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& vertex, const std::string& fragment,
                                                    std::string* log) {
    if (!GpuContext::Available()) {
        if (log) *log = "no drawing context";
        return nullptr;
    }
    // Both stages are compiled before either result is looked at, so one attempt reports the
    // faults of both.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // GL only marks an attached shader for deletion, so the program keeps what it needs and the
    // shaders go when it does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[4096];
        glGetProgramInfoLog(id, sizeof(buffer), nullptr, buffer);
        if (log) *log += std::string("link: ") + buffer;
        glDeleteProgram(id);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> program(new ShaderProgram());
    program->id_ = id;
    // Set only after a successful link; the count below is paired with the one taken off in the
    // destructor.
    program->generation_ = GpuContext::Generation();
    ++GpuContext::Held().programs;
    return program;
}

ShaderProgram::~ShaderProgram() {
    // After a context change the same number may name another object, so a stale program deletes
    // nothing and leaves the count alone.
    if (Current()) {
        glDeleteProgram(id_);
        --GpuContext::Held().programs;
    }
}

bool ShaderProgram::Current() const {
    // Zero means no context was ever recorded, so it never counts as current.
    return generation_ != 0 && generation_ == GpuContext::Generation();
}

void ShaderProgram::Use() const {
    glUseProgram(id_);
}

int ShaderProgram::Location(std::string_view name) {
    std::string key(name);
    if (auto it = locations_.find(key); it != locations_.end()) return it->second;
    int location = glGetUniformLocation(id_, key.c_str());
    // A missing uniform is stored too, as -1, so GL is asked about each name once.
    locations_.emplace(std::move(key), location);
    return location;
}

const ShaderProgram::Common& ShaderProgram::CommonLocations() {
    if (!commonFound_) {
        // The values fill Common in the order its fields are declared; moving one here without
        // moving the field would send values to the wrong uniform.
        common_ = {Location("uModel"),
                   Location("uNormalMatrix"),
                   Location("uCharacterRim"),
                   Location("uBones"),
                   PropertyLocation(MaterialProperty::Color),
                   PropertyLocation(MaterialProperty::Unlit),
                   PropertyLocation(MaterialProperty::Gloss),
                   PropertyLocation(MaterialProperty::Rim),
                   PropertyLocation(MaterialProperty::Cutoff)};
        commonFound_ = true;
    }
    return common_;
}

int ShaderProgram::PropertyLocation(int propertyId) {
    // This second cache spares the string that Location builds for its lookup, which matters for
    // properties set at every draw.
    if (auto it = propertyLocations_.find(propertyId); it != propertyLocations_.end()) return it->second;
    int location = Location(Material::PropertyName(propertyId));
    propertyLocations_.emplace(propertyId, location);
    return location;
}

// A negative location means the program lacks the uniform, or the compiler removed it as unused;
// the overloads then skip the call.
void ShaderProgram::Set(int location, float v) const {
    if (location >= 0) glUniform1f(location, v);
}
void ShaderProgram::Set(int location, int v) const {
    if (location >= 0) glUniform1i(location, v);
}
void ShaderProgram::Set(int location, Vec2 v) const {
    if (location >= 0) glUniform2f(location, v.x, v.y);
}
void ShaderProgram::Set(int location, Vec3 v) const {
    if (location >= 0) glUniform3f(location, v.x, v.y, v.z);
}
void ShaderProgram::Set(int location, Vec4 v) const {
    if (location >= 0) glUniform4f(location, v.x, v.y, v.z, v.w);
}
void ShaderProgram::Set(int location, const Mat3& m) const {
    // GLM stores matrices by column, as GL expects, so nothing is transposed.
    if (location >= 0) glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(int location, const Mat4& m) const {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::SetArray(int location, const Vec4* values, int count) const {
    // The count is in vectors, not floats: a bone of three rows adds three. The check on it also
    // keeps values[0] from being read when there are none.
    if (location >= 0 && count > 0) glUniform4fv(location, count, glm::value_ptr(values[0]));
}

} // namespace hr
