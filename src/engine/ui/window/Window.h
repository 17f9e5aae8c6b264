#pragma once

#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

/// Fetches a package that a window needs before it can be built.
class PackageSource {
public:
    virtual ~PackageSource() = default;

    std::string fileName;
    bool loaded = false;

    /// Sets `loaded` and calls back, at once or later.
    virtual void Load(Action callback) = 0;
    /// The window was disposed while it waited.
    virtual void Cancel() {}
};

/// A panel on the root that is built when first shown, and can animate its coming and going.
class Window : public Panel {
public:
    Window();
    /// Takes it off the root without `OnHide`.
    void Dispose() override;

    /// The root darkens, and blocks, all that lies below it. Set it before showing.
    bool modal = false;
    bool bringToFrontOnClick = true;

    /// Puts it on top of the root. Once its sources are loaded it runs `OnInit`, the first time only, and `DoShowAnimation`.
    void Show();
    /// Runs `DoHideAnimation` if it is showing.
    void Hide();
    /// Takes it off the root and runs `OnHide`, if it is showing.
    void HideImmediately();
    bool isShowing() const { return parent() != nullptr; }
    bool isTop() const;

    Panel* contentPane() const { return _contentPane; }
    /// The window takes the pane's size, and from then on the pane follows the window's.
    void SetContentPane(Panel& pane);
    /// The content pane's child "frame", if it has one.
    Panel* frame() const;

    void AddSource(std::unique_ptr<PackageSource> source) { _sources.push_back(std::move(source)); }

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    /// An override calls `OnShown` when its animation is over.
    virtual void DoShowAnimation() { OnShown(); }
    /// An override calls `HideImmediately` when its animation is over.
    virtual void DoHideAnimation() { HideImmediately(); }

private:
    void LoadAndShow();
    void OnSourceLoaded();
    void OnTouched();

    Ref<Panel> _contentPane;
    std::vector<std::unique_ptr<PackageSource>> _sources;
    PackageSource* _awaitedSource = nullptr;
    bool _isBuilt = false;
};

} // namespace engine::ui
