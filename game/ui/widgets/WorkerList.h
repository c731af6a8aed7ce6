#pragma once

#include "game/core/Singleton.h"

namespace VELMODEV {

// The pieces of the worker office. They mark nodes and have no behaviour.

class WorkerOffice : public Singleton<WorkerOffice> {};
class UIWorkerList : public engine::Component {};
class UIWorkerListCategory : public engine::Component {};
class UIWorkerListContents : public engine::Component {};

class UIWorkerListScrollViewAttribute : public engine::Component {
public:
    engine::Ref<engine::Node> contetnsTrf;
};

} // namespace VELMODEV
