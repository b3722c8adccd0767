#pragma once

// A world with physics and a few ready-made things to drop into it.

#include <string>
#include <vector>

#include "engine/WorldFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace hr::testing {

// Writes every contact its object hears as "<hook> <other object's name>".
class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Contact> contacts;

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

protected:
    void OnTriggerEnter(Collider& other) override { lines.push_back("trigger-enter " + other.object().name); }
    void OnTriggerExit(Collider& other) override { lines.push_back("trigger-exit " + other.object().name); }
    void OnCollisionEnter(const Contact& contact) override {
        lines.push_back("collision-enter " + contact.collider->object().name);
        contacts.push_back(contact);
    }
    void OnCollisionExit(Collider& other) override { lines.push_back("collision-exit " + other.object().name); }
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);

    Object& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1), bool trigger = false) {
        Object& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        auto& box = o.Add<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
    // A still slab whose top face is at y = 0.
    Object& Floor(float halfWidth = 50) { return Box("Floor", {0, -0.5f, 0}, {2 * halfWidth, 1, 2 * halfWidth}); }
    Object& Ball(const std::string& name, Vec3 position, float radius = 0.5f, float mass = 1) {
        Object& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        o.Add<SphereCollider>().radius = radius;
        o.Add<Rigidbody>().mass = mass;
        return o;
    }
    // One physics step per frame of 0.02 s.
    void Steps(int n) { Frames(n, Time::PhysicsStep); }
};

} // namespace hr::testing
