/*
 * Draws a gathered frame with GL: clears the surface, sorts the items, then draws the solid ones,
 * the sky, the see-through ones and the interface. Prepare builds the drawer's own programs and
 * buffers once per GPU context, and Draw gives up if that fails. A frame number shared by all
 * drawers lets per-frame uniforms and the interface upload happen once a frame. GL state carries
 * over from step to step, so each step sets what it depends on, and masks must be open again
 * before the next clear.
 */
#include "engine/render/FrameDrawer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/VertexLayout.h"

namespace hr {

namespace {

// Values a kit shader reads when the material does not say.
constexpr float DefaultGloss = 0.25f;

// Squares each channel as a cheap step from display values to linear light: 0.5 becomes 0.25.
// Intensity is applied after the square, so doubling it doubles the light. Alpha is ignored.
Vec3 Linear(Color c, float intensity) {
    return Vec3(c.r * c.r, c.g * c.g, c.b * c.b) * intensity;
}

void ApplyBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Colours must already be multiplied by their alpha, as the source is added unscaled: 0.5
        // at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        glEnable(GL_BLEND);
        // Gives source * target + target * (1 - alpha). At alpha 1 this is a plain multiply, and a
        // source of all zeros leaves the target as it was.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

// Masks in GL terms. A mask inside a mask (a batch that tests and writes) tests the outer value and
// turns it into its own by flipping just the bits where the two differ.
void ApplyStencil(const UiBatch& batch) {
    bool writes = batch.stencilWrite > 0, tests = batch.stencilTest > 0;
    if (!writes && !tests) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (writes && tests && !batch.stencilInvert) {
        glStencilFunc(GL_EQUAL, batch.stencilTest, 0xFF);
        // With test 1 and write 3 the mask is 1 ^ 3 = 2, so a pixel holding 1 has only bit 2
        // flipped and ends at 3. Pixels outside the outer mask fail the test and keep their value.
        glStencilMask(static_cast<GLuint>(batch.stencilTest ^ batch.stencilWrite));
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    } else if (writes) {
        // A plain mask. (An inverted test that also writes is drawn as one too: GL cannot test one value
        // and write another in a single pass, and the interface makes no such batch.)
        glStencilFunc(GL_ALWAYS, batch.stencilWrite, 0xFF);
        glStencilMask(0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glStencilFunc(batch.stencilInvert ? GL_NOTEQUAL : GL_EQUAL, batch.stencilTest, 0xFF);
        glStencilMask(0x00);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    // Batches that write a mask leave no colour; they only shape what later batches may cover.
    GLboolean colour = writes ? GL_FALSE : GL_TRUE;
    glColorMask(colour, colour, colour, colour);
}

} // namespace

FrameDrawer::FrameDrawer() = default;

FrameDrawer::~FrameDrawer() {
    // GL names belong to the context that made them. After a context change the same numbers may
    // name other objects, so they are deleted only while the generation still matches; 0 means
    // Prepare never got that far.
    if (generation_ != 0 && generation_ == GpuContext::Generation()) {
        GLuint arrays[] = {skyVao_, uiVao_};
        glDeleteVertexArrays(2, arrays);
        GLuint buffers[] = {uiVertices_, uiIndices_};
        glDeleteBuffers(2, buffers);
        GpuContext::Held().vertexArrays -= 2;
        GpuContext::Held().buffers -= 2;
    }
}

bool FrameDrawer::Prepare() {
    if (!GpuContext::Available()) return false;
    // A new context has a new generation, which forces everything below to be built again.
    if (generation_ == GpuContext::Generation() && sky_ && interface_ && plainProgram_ && maskInterface_) return true;
    generation_ = GpuContext::Generation();
    std::string log;
    sky_ = ShaderProgram::Build(ShaderSources::SkyVertex, ShaderSources::SkyFragment, &log);
    interface_ = ShaderProgram::Build(ShaderSources::InterfaceVertex, ShaderSources::InterfaceFragment, &log);
    plainProgram_ = ShaderProgram::Build(ShaderSources::InterfaceVertex, ShaderSources::InterfacePlainFragment, &log);
    maskInterface_ = ShaderProgram::Build(ShaderSources::InterfaceVertex, ShaderSources::InterfaceMaskFragment, &log);
    if (!sky_ || !interface_ || !plainProgram_ || !maskInterface_) {
        spdlog::error("The renderer's own shaders did not compile: {}", log);
        return false;
    }
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVertices_);
    glGenBuffers(1, &uiIndices_);
    GpuContext::Held().vertexArrays += 2;
    GpuContext::Held().buffers += 2;
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    // The index buffer binding is stored in the bound vertex array, so uiVao_ has to be bound here
    // and whenever the interface is uploaded.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
    DescribeUiVertexLayout();
    glBindVertexArray(0);
    return true;
}

void FrameDrawer::Draw(const FrameSetup& setup, std::vector<DrawItem>& items, const UiDrawList* ui,
                       const ScreenFit& fit) {
    // Cleared before Prepare, so a frame that cannot be drawn reports zeros.
    stats_ = {};
    if (!Prepare()) return;
    // Textures of pictures let go since the last frame leave before this frame uploads any: a scene
    // swap's new pictures then never share the GPU's memory with the old scene's.
    textures_.Trim();
    // The tighter side decides: twice the reference width but 1.5 times its height gives 1.5.
    pixelsPerUnit_ =
        std::min(static_cast<float>(fit.width) / ReferenceWidth, static_cast<float>(fit.height) / ReferenceHeight);
    // Programs are shared by every drawer, so the frame number that marks their values is too.
    static std::uint64_t framesDrawn = 0;
    // Counting starts at 1, so the 0 that uiUploadedFrame_ starts with never passes for a finished
    // upload.
    frame_ = ++framesDrawn;

    // Bars first, over the whole surface; then the picture's own rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fit.surfaceWidth, fit.surfaceHeight);
    glClearColor(setup.letterbox.r, setup.letterbox.g, setup.letterbox.b, 1);
    // glClear obeys the depth and stencil masks, and the last item or batch drawn may have left
    // them closed.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(fit.x, fit.y, fit.width, fit.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(fit.x, fit.y, fit.width, fit.height);
    if (!setup.drawSky) {
        const Color& b = setup.background;
        // Multiplied by alpha to suit the blending used later: red at alpha 0.5 clears to (0.5, 0,
        // 0, 0.5). The scissor keeps this clear off the bars.
        glClearColor(b.r * b.a, b.g * b.a, b.b * b.a, b.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_STENCIL_TEST);
    glFrontFace(GL_CW);

    // Items sorted front to back let the depth test reject hidden pixels early; see-through ones
    // need the far ones drawn first to blend properly. That split outranks the queue: a
    // back-to-front item in queue 1 still follows a front-to-back item in queue 2. Every item
    // needs a material here, as it is read without a check.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        int qa = a.material->renderQueue, qb = b.material->renderQueue;
        bool backA = a.material->SortsBackToFront(), backB = b.material->SortsBackToFront();
        if (backA != backB) return backB; // everything front to back comes first
        if (qa != qb) return qa < qb;
        if (a.distance != b.distance) return backA ? a.distance > b.distance : a.distance < b.distance;
        return a.order < b.order;
    });

    // The frame goes to the rasteriser in three parts: the solid scene, then the sky and what is seen
    // through, then the interface. A rasteriser that runs on the processor fills the first part while
    // the rest is still being sent, instead of waiting for the whole frame.
    bool skyDrawn = !setup.drawSky;
    for (const DrawItem& item : items) {
        if (!skyDrawn && item.material->SortsBackToFront()) {
            glFlush();
            DrawSky(setup);
            skyDrawn = true;
        }
        DrawItemNow(item, setup);
    }
    // Reached when no item sorts back to front, so the loop never came to the sky.
    if (!skyDrawn) DrawSky(setup);
    glFlush();

    if (ui) {
        // Interface placed in the world goes first, so that the screen's own interface covers it.
        DrawInterface(*ui, setup, true);
        DrawInterface(*ui, setup, false);
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    gl::CheckErrors("the frame");
}

void FrameDrawer::Upload(const std::shared_ptr<const Picture>& picture, bool interface) {
    textures_.For(picture, interface).Bind(0);
}

void FrameDrawer::Upload(Mesh& mesh) {
    if (mesh.OnGpu() || !GpuContext::Available()) return;
    // Bind puts the mesh on the GPU but leaves its vertex array bound; unbinding keeps later
    // buffer calls from changing it.
    mesh.Bind();
    glBindVertexArray(0);
}

void FrameDrawer::SetFrameValues(ShaderProgram& program, const FrameSetup& setup) {
    // The program must be in use already. The first item drawn with it in a frame sends these
    // values, and later items return here.
    if (program.frameStamp == frame_) return;
    program.frameStamp = frame_;
    const Lighting& l = setup.lighting;
    program.Set(program.Location("uViewProjection"), setup.camera.viewProjection);
    program.Set(program.Location("uCameraPosition"), setup.camera.pose.position);
    program.Set(program.Location("uTime"), setup.time);
    // The direction may have any length but zero, which cannot be normalized.
    program.Set(program.Location("uSunDirection"), glm::normalize(l.towardsSun));
    program.Set(program.Location("uSunColor"), Linear(l.sun, l.sunIntensity));
    program.Set(program.Location("uSkyFill"), Linear(l.skyFill, l.skyIntensity));
    program.Set(program.Location("uBounceFill"), Linear(l.bounce, l.bounceIntensity));
    program.Set(program.Location("uRimColor"), Linear(l.rim, 1.0f));
    program.Set(program.Location("uWrap"), l.wrap);
    // Texture unit 0 is where DrawItemNow binds the material's texture.
    program.Set(program.PropertyLocation(MaterialProperty::MainTex), 0);
}

Shader* FrameDrawer::ShaderFor(const DrawItem& item) {
    Shader* shader = item.material->shader.get();
    // Only items whose shader is exactly the lit one are switched; any other shader is kept even
    // when the item asks for corner lighting. The two shaders are looked up once, on first need,
    // and held from then on.
    if (!item.litAtCorners) return shader;
    static const std::shared_ptr<Shader> lit = Shader::Find(Shaders::Lit);
    static const std::shared_ptr<Shader> atCorners = Shader::Find(Shaders::VertexLit);
    return shader == lit.get() ? atCorners.get() : shader;
}

void FrameDrawer::DrawItemNow(const DrawItem& item, const FrameSetup& setup) {
    Material& material = *item.material;
    if (!material.shader || !item.mesh) return;
    bool skinned = item.skin != nullptr;
    const bool textured = material.texture != nullptr;
    ShaderProgram* program = ShaderFor(item)->Program(skinned, textured, item.mesh->SkinSlots());
    // The companion goes first because the draw call reads whichever vertex array was bound last,
    // and that must be this item's mesh.
    if (item.companion && !item.companion->OnGpu()) item.companion->Bind();
    if (!program || !item.mesh->Bind()) return;
    program->Use();
    SetFrameValues(*program, setup);

    const ShaderProgram::Common& at = program->CommonLocations();
    program->Set(at.model, item.model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale: a model
    // scaled by (2, 1, 1) scales normals by (0.5, 1, 1). A scale of zero on an axis has no
    // inverse.
    program->Set(at.normalMatrix, glm::transpose(glm::inverse(Mat3(item.model))));
    program->Set(at.characterRim, item.characterRim < 0 ? setup.lighting.characterRim : item.characterRim);
    if (skinned)
        program->SetArray(at.bones, item.skin->data(),
                          std::min<int>(static_cast<int>(item.skin->size()), ShaderSources::MaxBones * 3));

    program->Set(at.color, material.color.ToVec4());
    program->Set(at.unlit, material.unlit ? 1.0f : 0.0f);
    program->Set(at.gloss, material.GetFloat(MaterialProperty::Gloss, DefaultGloss));
    program->Set(at.rim, material.GetFloat(MaterialProperty::Rim, 0));
    program->Set(at.cutoff, material.GetFloat(MaterialProperty::Cutoff, 0));
    // Values the last material set here and this one lacks go back to zero.
    for (int id : program->propertiesSet)
        if (!material.HasProperty(id)) program->Set(program->PropertyLocation(id), Vec4(0));
    // The list lives on the program, so it carries over between items and frames; it is refilled
    // below with what this material sets.
    program->propertiesSet.clear();
    for (const auto& [id, value] : material.Properties()) {
        // Gloss, rim and cutoff were sent above through the common locations, so ids up to Cutoff
        // are passed over.
        if (id <= MaterialProperty::Cutoff) continue;
        int location = program->PropertyLocation(id);
        if (location < 0) continue;
        if (const float* f = std::get_if<float>(&value))
            program->Set(location, *f);
        else
            program->Set(location, std::get<Vec4>(value));
        program->propertiesSet.push_back(id);
    }

    if (textured) textures_.For(material.texture).Bind(0);

    ApplyBlend(material.blend);
    // Blended items leave depth alone, so they do not hide other see-through items drawn after
    // them.
    glDepthMask(material.IsBlended() ? GL_FALSE : GL_TRUE);
    if (material.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    const auto count = item.indexCount > 0 ? static_cast<GLsizei>(item.indexCount) : item.mesh->IndexCount();
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    ++stats_.items;
    stats_.triangles += static_cast<std::size_t>(count) / 3;
}

void FrameDrawer::DrawSky(const FrameSetup& setup) {
    const SkyStyle& s = setup.sky;
    sky_->Use();
    CameraView skyView = setup.camera;
    // The sky sits at infinity: only the camera's turn matters.
    sky_->Set(sky_->Location("uInverseViewProjection"), glm::inverse(skyView.viewProjection));
    sky_->Set(sky_->Location("uCameraPosition"), skyView.pose.position);
    sky_->Set(sky_->Location("uSunDirection"), glm::normalize(setup.lighting.towardsSun));
    sky_->Set(sky_->Location("uZenith"), s.zenith.ToVec3());
    sky_->Set(sky_->Location("uHorizon"), s.horizon.ToVec3());
    sky_->Set(sky_->Location("uCloudLight"), s.cloudLight.ToVec3());
    sky_->Set(sky_->Location("uCloudShade"), s.cloudShade.ToVec3());
    sky_->Set(sky_->Location("uCloudCover"), s.cloudCover);
    sky_->Set(sky_->Location("uCloudScale"), s.cloudScale);
    sky_->Set(sky_->Location("uTime"), setup.time);
    sky_->Set(sky_->Location("uFieldOfView"), skyView.pose.fieldOfView * DegToRad);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky is tested against the solid items' depth but writes none, so what is drawn after it
    // is not tested against the sky.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    // No vertex data is attached to skyVao_; one triangle is drawn from three vertex numbers
    // alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void FrameDrawer::UploadInterface(const UiDrawList& ui) {
    // Both passes share one upload a frame: the list's own vertices and indices, then the plan's.
    if (uiUploadedFrame_ == frame_) return;
    uiUploadedFrame_ = frame_;
    // The plan has to be built before the buffers are sized, since its vertices and indices are
    // part of the total.
    plan_.Build(ui, plainInterface_, pixelsPerUnit_);
    auto bytes = [](const auto& v) { return static_cast<GLsizeiptr>(v.size() * sizeof(v[0])); };
    const std::vector<UiVertex>& added = plan_.AddedVertices();
    const std::vector<std::uint32_t>& planned = plan_.Indices();
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    glBufferData(GL_ARRAY_BUFFER, bytes(ui.vertices) + bytes(added), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes(ui.vertices), ui.vertices.data());
    if (!added.empty()) glBufferSubData(GL_ARRAY_BUFFER, bytes(ui.vertices), bytes(added), added.data());
    // The plan's indices follow the list's own: with 400 own and 60 planned, the planned ones fill
    // places 400 to 459. A run's first index therefore counts from the start of the joined buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(ui.indices) + bytes(planned), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes(ui.indices), ui.indices.data());
    if (!planned.empty()) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, bytes(ui.indices), bytes(planned), planned.data());
}

void FrameDrawer::DrawInterface(const UiDrawList& ui, const FrameSetup& setup, bool worldSpace) {
    if (ui.batches.empty() || ui.vertices.empty()) return;
    bool any = std::any_of(ui.batches.begin(), ui.batches.end(),
                           [&](const UiBatch& b) { return b.worldSpace == worldSpace && b.indexCount > 0; });
    // A pass with nothing to draw leaves the upload to the other pass.
    if (!any) return;
    glBindVertexArray(uiVao_);
    UploadInterface(ui);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (worldSpace) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    auto drawIndices = [this](std::uint32_t first, std::uint32_t count) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * 4));
        ++stats_.drawCalls;
    };
    auto sampled = [&](const UiBatch& batch, const Mat4& transform) {
        // Binds program, transform, stencil and texture for one batch. Blending is left as it
        // stands, so callers must have it on.
        ShaderProgram& program = batch.stencilWrite > 0 ? *maskInterface_ : *interface_;
        program.Use();
        program.Set(program.Location("uPicture"), 0);
        program.Set(program.Location("uTransform"), transform);
        ApplyStencil(batch);
        Texture& texture = batch.picture ? textures_.For(batch.picture, true) : textures_.White();
        texture.Bind(0);
    };
    if (worldSpace) {
        for (const UiBatch& batch : ui.batches) {
            if (!batch.worldSpace || batch.indexCount == 0) continue;
            // A batch reaching past the index list is skipped whole: first 90 and count 12 do not
            // fit in 100. The sum is made in size_t so it does not wrap at 32 bits.
            if (batch.firstIndex + static_cast<std::size_t>(batch.indexCount) > ui.indices.size()) continue;
            sampled(batch, setup.camera.viewProjection * batch.world);
            drawIndices(batch.firstIndex, batch.indexCount);
        }
    } else {
        // Maps interface units to the picture with the origin at the bottom left: x = 0 lands on
        // -1 and x = ReferenceWidth on 1.
        Mat4 screen = glm::orthoLH_NO(0.0f, ReferenceWidth, 0.0f, ReferenceHeight, -1.0f, 1.0f);
        for (const InterfaceRun& run : plan_.Runs()) {
            const UiBatch& batch = ui.batches[run.batch];
            if (!run.plain) {
                sampled(batch, screen);
                drawIndices(run.firstIndex, run.indexCount);
                continue;
            }
            plainProgram_->Use();
            plainProgram_->Set(plainProgram_->Location("uTransform"), screen);
            plainProgram_->Set(plainProgram_->Location("uTexel"), run.texel);
            ApplyStencil(batch);
            // Opaque all over: blending would give the same.
            if (run.opaque) glDisable(GL_BLEND);
            drawIndices(run.firstIndex, run.indexCount);
            // Turned back on for the next run, which may need it and does not set it.
            if (run.opaque) glEnable(GL_BLEND);
        }
    }
    // Draw does not reopen the colour mask itself, so a mask batch drawn last would otherwise stop
    // the next frame's clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
}

} // namespace hr
