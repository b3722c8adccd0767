#include "engine/navigation/NavigationModule.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBaked.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

// An agent closer than this to the end of its path has arrived, whatever its stopping distance: the
// crowd slows walkers as they near the end, so they would otherwise creep on forever.
constexpr float ArrivalTolerance = 0.05f;
// A hand-made move of an agent's object smaller than this is not taken as a teleport.
constexpr float MovedTolerance = 1e-3f;
// Below this speed an agent keeps the heading it has.
constexpr float TurningSpeed = 0.05f;
// How far ahead agents look for one another and how far along their corridor they smooth it, in radii.
constexpr float NeighbourRangeRadii = 12.0f;
constexpr float OptimizeRangeRadii = 30.0f;
// Room kept, in metres, beyond what the crowd itself would weigh, before a still agent is left out of
// the velocity sampling.
constexpr float EdgeMargin = 0.05f;
constexpr float NeighbourMargin = 0.5f;
// Metres a second past which an obstacle's move is taken as a teleport.
constexpr float ObstacleTopSpeed = 12.0f;

dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    return p;
}

// Agents steer round one another by sampling velocities; separation is left off, since it pushes
// apart walkers standing metres away and holds them short of goals near one another.
dtCrowdAgentParams ParamsFor(const NavAgent& agent) {
    dtCrowdAgentParams params{};
    params.height = agent.height;
    params.radius = agent.radius;
    params.maxSpeed = agent.speed;
    params.maxAcceleration = agent.acceleration;
    params.collisionQueryRange = agent.radius * NeighbourRangeRadii;
    params.pathOptimizationRange = agent.radius * OptimizeRangeRadii;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return params;
}

// Whether steering round the others can move this agent at all this step. A walker with no target that
// stands still wants no speed, and sampling velocities chooses standing still for it unless another
// walker is near enough to be weighed, or it stands within its radius of an edge of the surface (then
// it steps off the edge). Past both, the sampling is skipped: the answer is the same.
bool StandsAlone(dtCrowd& crowd, int slot) {
    const dtCrowdAgent& agent = *crowd.getAgent(slot);
    if (agent.targetState != DT_CROWDAGENT_TARGET_NONE) return false;
    for (int i = 0; i < 3; ++i)
        if (agent.vel[i] != 0 || agent.dvel[i] != 0) return false;
    // The crowd refreshes the edges it knows once the agent has gone this far from where it last did.
    const float refresh = agent.params.collisionQueryRange * 0.25f;
    if (dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) > dtSqr(refresh)) return false;
    const float clear = agent.params.radius + EdgeMargin;
    for (int i = 0; i < agent.boundary.getSegmentCount(); ++i) {
        const float* edge = agent.boundary.getSegment(i);
        float along = 0;
        if (dtDistancePtSegSqr2D(agent.npos, edge, edge + 3, along) < dtSqr(clear)) return false;
    }
    const float reach = agent.params.collisionQueryRange + NeighbourMargin;
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        const dtCrowdAgent* other = crowd.getAgent(i);
        if (i == slot || !other->active) continue;
        if (dtVdist2DSqr(agent.npos, other->npos) <= dtSqr(reach)) return false;
    }
    return true;
}

// An obstacle steers nowhere: the crowd only weighs it as others plan, at the place and speed it is
// given each step.
dtCrowdAgentParams ParamsFor(const NavObstacle& obstacle) {
    dtCrowdAgentParams params{};
    params.height = obstacle.height;
    params.radius = obstacle.radius;
    params.maxSpeed = 0;
    params.maxAcceleration = 0;
    params.collisionQueryRange = obstacle.radius;
    params.pathOptimizationRange = obstacle.radius;
    params.updateFlags = 0;
    return params;
}

float HorizontalLength(Vec3 v) {
    return glm::length(Vec2(v.x, v.z));
}

} // namespace

struct NavigationModule::Crowd {
    dtCrowd* crowd = dtAllocCrowd();
    ~Crowd() { dtFreeCrowd(crowd); }
};

NavigationModule::NavigationModule(int maxAgents) : maxAgents_(std::max(1, maxAgents)) {}

NavigationModule::~NavigationModule() = default;

void NavigationModule::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    for (const Ref<NavAgent>& agent : agents_)
        if (agent && agent->IsOnMesh()) Leave(*agent);
    for (const Ref<NavObstacle>& obstacle : obstacles_)
        if (obstacle) Leave(*obstacle);
    crowd_.reset();
    mesh_ = std::move(mesh);
    if (!mesh_) return;

    crowd_ = std::make_unique<Crowd>();
    if (!crowd_->crowd || !crowd_->crowd->init(maxAgents_, MaxAgentRadius, mesh_->baked_->mesh)) {
        spdlog::error("Navigation: the crowd could not be made for {} agents", maxAgents_);
        crowd_.reset();
        return;
    }
    dtObstacleAvoidanceParams avoidance = AvoidanceParams();
    crowd_->crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (const Ref<NavAgent>& agent : agents_)
        if (agent) Join(*agent);
}

bool NavigationModule::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    return mesh_ && mesh_->FindPath(from, to, corners);
}

bool NavigationModule::SamplePosition(Vec3 point, float maxDistance, Vec3& nearest) const {
    return mesh_ && mesh_->SamplePosition(point, maxDistance, nearest);
}

int NavigationModule::AgentCount() const {
    return static_cast<int>(
        std::count_if(agents_.begin(), agents_.end(), [](const Ref<NavAgent>& a) { return a && a->IsOnMesh(); }));
}

void NavigationModule::Enlist(NavAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.emplace_back(&agent);
    agent.warnedOffMesh_ = false;
    agent.waitingForRoom_ = false;
    if (crowd_) Join(agent);
}

void NavigationModule::Dismiss(NavAgent& agent) {
    if (agent.IsOnMesh()) Leave(agent);
    std::erase_if(agents_, [&](const Ref<NavAgent>& a) { return !a || a == &agent; });
}

void NavigationModule::Enlist(NavObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.emplace_back(&obstacle);
    obstacle.placed_ = false;
}

void NavigationModule::Dismiss(NavObstacle& obstacle) {
    Leave(obstacle);
    std::erase_if(obstacles_, [&](const Ref<NavObstacle>& o) { return !o || o == &obstacle; });
}

void NavigationModule::Leave(NavObstacle& obstacle) {
    if (crowd_ && obstacle.slot_ >= 0) crowd_->crowd->removeAgent(obstacle.slot_);
    obstacle.slot_ = -1;
}

void NavigationModule::Follow(NavObstacle& obstacle, float deltaTime) {
    const Vec3 position = obstacle.transform().Position();
    Vec3 velocity = obstacle.placed_ ? (position - obstacle.last_) / deltaTime : Vec3(0);
    velocity.y = 0;
    // A jump across the level is a teleport, not a walk to be seen coming.
    if (HorizontalLength(velocity) > ObstacleTopSpeed) velocity = Vec3(0);
    obstacle.last_ = position;
    obstacle.placed_ = true;
    Vec3 onMesh;
    const dtPolyRef ref = mesh_->baked_->Nearest(position, nav::SnapReach, onMesh);
    if (!ref) {
        // Off the surface it is in nobody's way.
        Leave(obstacle);
        return;
    }
    dtCrowd& crowd = *crowd_->crowd;
    if (obstacle.slot_ < 0) {
        const dtCrowdAgentParams params = ParamsFor(obstacle);
        obstacle.slot_ = crowd.addAgent(nav::Ptr(onMesh), &params);
        if (obstacle.slot_ < 0) return;
    }
    // Put where its object is, with the speed it came at, before the walkers plan round it.
    dtCrowdAgent& agent = *crowd.getEditableAgent(obstacle.slot_);
    dtVcopy(agent.npos, nav::Ptr(onMesh));
    agent.corridor.reset(ref, nav::Ptr(onMesh));
    dtVcopy(agent.vel, nav::Ptr(velocity));
    dtVset(agent.dvel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
}

bool NavigationModule::Snap(Vec3 point, Vec3& onMesh) const {
    return mesh_ && mesh_->baked_->Nearest(point, nav::SnapReach, onMesh) != 0;
}

bool NavigationModule::Join(NavAgent& agent) {
    if (!crowd_) return false;
    Vec3 position = agent.transform().Position();
    agent.placed_ = position;
    Vec3 onMesh;
    if (!Snap(position, onMesh)) {
        if (!agent.warnedOffMesh_)
            spdlog::warn("NavAgent on '{}' stands off the walkable surface at ({:.2f}, {:.2f}, {:.2f}); it waits "
                         "until moved onto it",
                         agent.object().name, position.x, position.y, position.z);
        agent.warnedOffMesh_ = true;
        return false;
    }
    const dtCrowdAgentParams params = ParamsFor(agent);
    int slot = crowd_->crowd->addAgent(nav::Ptr(onMesh), &params);
    if (slot < 0) {
        if (agent.waitingForRoom_) return false;
        agent.waitingForRoom_ = true;
        spdlog::error("NavAgent on '{}' waits to join: the crowd is full at {} agents; raise the "
                      "NavigationModule's maxAgents",
                      agent.object().name, maxAgents_);
        return false;
    }
    agent.slot_ = slot;
    agent.waitingForRoom_ = false;
    agent.stopApplied_ = false;
    agent.velocity_ = Vec3(0);
    agent.transform().SetPosition(onMesh);
    agent.placed_ = onMesh;
    // A destination kept through a teleport is asked for again from the new place.
    if (agent.hasDestination_) {
        agent.requestDue_ = true;
        agent.pending_ = true;
        agent.arrived_ = false;
    }
    return true;
}

void NavigationModule::Leave(NavAgent& agent) {
    if (crowd_ && agent.slot_ >= 0) crowd_->crowd->removeAgent(agent.slot_);
    agent.slot_ = -1;
    agent.velocity_ = Vec3(0);
}

void NavigationModule::ClearMove(NavAgent& agent) {
    if (crowd_ && agent.slot_ >= 0) crowd_->crowd->resetMoveTarget(agent.slot_);
}

bool NavigationModule::Place(NavAgent& agent, Vec3 position) {
    Vec3 onMesh;
    if (!Snap(position, onMesh)) return false;
    Leave(agent);
    agent.ForgetPath();
    agent.transform().SetPosition(onMesh);
    return Join(agent);
}

void NavigationModule::Frame(float deltaTime) {
    if (!crowd_ || deltaTime <= 0) return;
    std::erase_if(agents_, [](const Ref<NavAgent>& a) { return !a; });
    std::erase_if(obstacles_, [](const Ref<NavObstacle>& o) { return !o; });
    for (const Ref<NavObstacle>& obstacle : obstacles_) Follow(*obstacle, deltaTime);
    for (const Ref<NavAgent>& agent : agents_) BeforeStep(*agent);
    crowd_->crowd->update(deltaTime, nullptr);
    for (const Ref<NavAgent>& agent : agents_)
        if (agent->IsOnMesh()) AfterStep(*agent, deltaTime);
}

void NavigationModule::BeforeStep(NavAgent& agent) {
    const Vec3 position = agent.transform().Position();
    const bool moved = glm::distance(position, agent.placed_) > MovedTolerance;
    if (!agent.IsOnMesh()) {
        // Waiting off the surface or for room in a full crowd: try again once either may have changed.
        if (moved || agent.waitingForRoom_) Join(agent);
        return;
    }
    if (moved) {
        Leave(agent);
        if (!Join(agent)) return;
    }

    dtCrowd& crowd = *crowd_->crowd;
    // The agent's fields may have changed since the last frame.
    dtCrowdAgentParams params = ParamsFor(agent);
    if (agent.isStopped) {
        crowd.updateAgentParameters(agent.slot_, &params);
        if (!agent.stopApplied_) {
            const float still[3] = {0, 0, 0};
            crowd.requestMoveVelocity(agent.slot_, still);
            agent.stopApplied_ = true;
        }
        return;
    }
    if (agent.stopApplied_) {
        agent.stopApplied_ = false;
        if (agent.hasDestination_ && !agent.arrived_)
            agent.requestDue_ = true;
        else
            crowd.resetMoveTarget(agent.slot_);
    }
    if (agent.requestDue_) {
        agent.requestDue_ = false;
        Vec3 onMesh;
        dtPolyRef ref = mesh_->baked_->Nearest(agent.target_, nav::SnapReach, onMesh);
        if (!ref || !crowd.requestMoveTarget(agent.slot_, ref, nav::Ptr(onMesh))) agent.ForgetPath();
    }
    // Told what it is to do this step, a still agent with nobody near is spared the velocity sampling.
    if (StandsAlone(crowd, agent.slot_))
        params.updateFlags = static_cast<unsigned char>(params.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE);
    crowd.updateAgentParameters(agent.slot_, &params);
}

void NavigationModule::AfterStep(NavAgent& agent, float deltaTime) {
    const dtCrowdAgent& state = *crowd_->crowd->getAgent(agent.slot_);
    const Vec3 position = nav::ToVec3(state.npos);
    agent.velocity_ = nav::ToVec3(state.vel);
    agent.transform().SetPosition(position);
    agent.placed_ = position;

    Vec3 heading(agent.velocity_.x, 0, agent.velocity_.z);
    if (HorizontalLength(heading) > TurningSpeed) {
        Transform& transform = agent.transform();
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(heading), agent.angularSpeed * deltaTime));
    }

    if (!agent.hasDestination_ || agent.isStopped || agent.requestDue_) return;
    const Vec3 end = nav::ToVec3(state.corridor.getTarget());
    if (agent.arrived_) {
        agent.remaining_ = std::min(glm::distance(position, end), agent.stoppingDistance);
        return;
    }
    switch (state.targetState) {
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: agent.pending_ = true; return;
    case DT_CROWDAGENT_TARGET_VALID: break;
    default: agent.ForgetPath(); return;
    }
    agent.pending_ = false;

    // Along the corners the crowd steers by, then straight on to the end if they stop short of it.
    float remaining = 0;
    Vec3 from = position;
    for (int i = 0; i < state.ncorners; ++i) {
        Vec3 corner = nav::ToVec3(&state.cornerVerts[3 * std::size_t(i)]);
        remaining += glm::distance(from, corner);
        from = corner;
    }
    if (state.ncorners == 0 || !(state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END))
        remaining += glm::distance(from, end);
    agent.remaining_ = remaining;

    if (remaining <= std::max(agent.stoppingDistance, ArrivalTolerance)) {
        agent.arrived_ = true;
        agent.remaining_ = std::min(remaining, agent.stoppingDistance);
        crowd_->crowd->resetMoveTarget(agent.slot_);
    }
}

} // namespace hr
