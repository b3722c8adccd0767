#pragma once

// The level's walkable surface and the crowd of walkers on it. A scene sets the surface once it has
// built its geometry; every enabled NavAgent then walks on it, and each frame the crowd steps in
// scaled time: agents plan, steer around one another and round the obstacles moved by others, and
// move their objects.
//
// Unloading a scene clears the surface, so the next scene's agents never walk the last one's floor.

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace hr {

class NavAgent;
class NavObstacle;

class NavigationModule : public WorldModule {
public:
    static constexpr int DefaultMaxAgents = 128;
    // Agents wider than this still walk, but give way as if they were this wide.
    static constexpr float MaxAgentRadius = 1.0f;

    explicit NavigationModule(int maxAgents = DefaultMaxAgents);
    ~NavigationModule() override;
    NavigationModule(const NavigationModule&) = delete;
    NavigationModule& operator=(const NavigationModule&) = delete;

    // Makes `mesh` the surface agents walk on; enabled agents leave the old one (losing their paths)
    // and join this one where they stand. Null leaves no surface.
    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    const NavMesh* Mesh() const { return mesh_.get(); }

    // The mesh's queries, answering false (and an empty path) while there is no surface.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
    bool SamplePosition(Vec3 point, float maxDistance, Vec3& nearest) const;

    // Agents currently walking on the surface.
    int AgentCount() const;

    void Frame(float deltaTime) override;
    void SceneUnloading() override { SetMesh(nullptr); }

private:
    friend class NavAgent;
    friend class NavObstacle;
    struct Crowd;

    // Called by agents and obstacles as they are enabled and disabled.
    void Enlist(NavAgent& agent);
    void Dismiss(NavAgent& agent);
    void Enlist(NavObstacle& obstacle);
    void Dismiss(NavObstacle& obstacle);
    // Stands the obstacle in the crowd where its object now is, moving as it moved since the last step.
    void Follow(NavObstacle& obstacle, float deltaTime);
    void Leave(NavObstacle& obstacle);
    // Where `point` lands on the surface when an agent is sent or put there.
    bool Snap(Vec3 point, Vec3& onMesh) const;
    void ClearMove(NavAgent& agent);
    bool Place(NavAgent& agent, Vec3 position);

    bool Join(NavAgent& agent);
    void Leave(NavAgent& agent);
    void BeforeStep(NavAgent& agent);
    void AfterStep(NavAgent& agent, float deltaTime);

    int maxAgents_;
    std::shared_ptr<const NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<Ref<NavAgent>> agents_;
    std::vector<Ref<NavObstacle>> obstacles_;
};

} // namespace hr
