#pragma once

#include "engine/scene/Component.h"
#include "ui/WindowId.h"

namespace pumvale {

/// A floor pad that opens a window while the player stands in its trigger. Field: `window4Open`.
class BillboardSit : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

protected:
    virtual void EnterSit();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    WindowId _window4Open = WindowId::HR;
};

/// The pad of a suitcase. Further field: `idxSit`.
class SuitcaseSit final : public BillboardSit {
public:
    static int idxLastSit() { return _idxLastSit; }

    void Describe(engine::Fields& field) override;

private:
    void EnterSit() override;

    static inline int _idxLastSit = 0;
    int _idxSit = 0;
};

} // namespace pumvale
