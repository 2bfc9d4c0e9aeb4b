// A fresh object world with a physics world in the frame loop, and builders for the bodies
// the tests drop on each other.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/EdgeCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace platform::testing {

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        Input::Reset();
        Physics2D::ResetSettings();
        physics = std::make_unique<PhysicsWorld>();
        Engine::Get().AddSystem(physics.get());
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
        physics.reset();
        Physics2D::ResetSettings();
        Time::Reset();
    }

    // One frame of 0.02 s: exactly one physics step at time scale 1.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::Get().Frame(0.02f);
    }

    static GameObject* Object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->set_position({at.x, at.y, 0});
        return go;
    }
    // A dynamic ball of the given radius.
    static Rigidbody2D* Ball(const std::string& name, Vec2 at, float radius = 0.5f) {
        GameObject* go = Object(name, at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->set_radius(radius);
        return rb;
    }
    // A static box (no body of its own).
    static BoxCollider2D* StaticBox(const std::string& name, Vec2 at, Vec2 size) {
        auto* box = Object(name, at)->AddComponent<BoxCollider2D>();
        box->set_size(size);
        return box;
    }
    static float Y(const Component* c) { return c->transform()->position().y; }
    static float X(const Component* c) { return c->transform()->position().x; }

    std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace platform::testing
