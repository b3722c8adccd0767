/*
 * Merges painted, placed parts into one mesh, shading last because the shade multiplies vertex
 * colours and darkens creases between parts.
 */
#include "art/kit/Assembly.h"

namespace hr::kit {

MeshData Assemble(std::span<const Part> parts, const ShadeSettings& shade) {
    MeshData out;
    for (const Part& part : parts) {
        MeshData painted = part.shape;
        Paint(painted, part.color);
        out.Append(painted, Compose(part.position, FromEuler(part.rotation), part.scale));
    }
    BakeShade(out, shade);
    return out;
}

} // namespace hr::kit
