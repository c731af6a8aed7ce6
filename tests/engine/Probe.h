/*
 * Records what a component is told, so that a test can compare the order of calls with an expected
 * list. One-off callbacks become lines such as "gate create", while updates and trigger stays are
 * only counted, which keeps the repeated ones out of the diary.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

using Diary = std::vector<std::string>;

/// Writes the callbacks it gets into a diary, under its node's name.
class Probe : public engine::Component {
public:
    explicit Probe(Diary& diary) : diary(diary) {}

    int stays = 0;
    int updates = 0;

private:
    void Note(std::string_view what) { diary.push_back(GetNode().name + " " + std::string(what)); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(engine::Collider&) override { Note("enter"); }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { Note("exit"); }
    void OnAnimationEvent(std::string_view name) override { Note(name); }

    // Shared by reference, so the lines of several probes interleave in call order.
    Diary& diary;
};
