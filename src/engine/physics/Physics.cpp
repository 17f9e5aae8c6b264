#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Steps.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// An enabled collider. Each enabling has a new id, so what it overlapped before is forgotten.
struct Proxy {
    Collider* collider;
    std::uint64_t id;
    Shape shape;
    /// Since the last step.
    Vec3 travel{0};
    bool arrived = true;
    /// The box around its whole way.
    Vec3 min{0}, max{0};
};

struct Contact {
    std::pair<std::uint64_t, std::uint64_t> ids;
    Ref<Collider> first, second;
    /// They touched on the way only. That is an entry, but it does not keep up an overlap.
    bool inPassing = false;
};

std::vector<Proxy> proxies;
std::uint64_t lastId = 0;
/// Sorted by ids, which makes the order of the calls the same in every run.
std::vector<Contact> contacts;

void Follow(Proxy& proxy) {
    const Shape shape = proxy.collider->WorldShape();
    proxy.travel = std::exchange(proxy.arrived, false) ? Vec3(0) : shape.center - proxy.shape.center;
    proxy.shape = shape;
    const Vec3 reach = shape.Reach();
    proxy.min = glm::min(shape.center, shape.center - proxy.travel) - reach;
    proxy.max = glm::max(shape.center, shape.center - proxy.travel) + reach;
}

void AddIfTouching(const Proxy& a, const Proxy& b, std::vector<Contact>& found) {
    if (a.min.z > b.max.z || b.min.z > a.max.z || a.min.y > b.max.y || b.min.y > a.max.y) return;
    if (!(a.collider->isTrigger || b.collider->isTrigger) || &a.collider->object() == &b.collider->object()) return;
    const bool overlap = Overlap(a.shape, b.shape);
    if (!overlap && !OverlapOnTheWay(a.shape, a.travel - b.travel, b.shape)) return;
    const Proxy& first = a.id < b.id ? a : b;
    const Proxy& second = a.id < b.id ? b : a;
    found.push_back({{first.id, second.id}, first.collider, second.collider, !overlap});
}

std::vector<Contact> FindContacts() {
    for (Proxy& proxy : proxies) Follow(proxy);
    const auto leftEdge = [](const Proxy& proxy) { return proxy.min.x; };
    // Nearly sorted from the last step, which suits an insertion sort.
    for (auto next = proxies.begin(); next != proxies.end(); ++next)
        if (next != proxies.begin() && next->min.x < (next - 1)->min.x)
            std::rotate(std::ranges::upper_bound(proxies.begin(), next, next->min.x, {}, leftEdge), next, next + 1);

    std::vector<Contact> found;
    for (auto a = proxies.begin(); a != proxies.end(); ++a)
        for (auto b = a + 1; b != proxies.end() && b->min.x <= a->max.x; ++b) AddIfTouching(*a, *b, found);
    std::ranges::sort(found, {}, &Contact::ids);
    return found;
}

const Contact* FindIn(const std::vector<Contact>& sorted, const Contact& contact) {
    const auto found = std::ranges::lower_bound(sorted, contact.ids, {}, &Contact::ids);
    return found != sorted.end() && found->ids == contact.ids ? &*found : nullptr;
}

} // namespace

void Physics::Add(Collider& collider) {
    collider._proxyId = ++lastId;
    proxies.push_back({&collider, lastId, {}});
}

void Physics::Remove(Collider& collider) {
    collider._proxyId = 0;
    std::erase_if(proxies, [&](const Proxy& proxy) { return proxy.collider == &collider; });
}

void Physics::Teleported(SceneObject& object) {
    for (Proxy& proxy : proxies)
        if (proxy.collider->object().IsChildOf(object)) proxy.arrived = true;
}

void Physics::Step() {
    const auto tellBoth = [](const Contact& contact, void (Component::*step)(Collider&)) {
        const auto isCurrent = [](const Collider* collider, std::uint64_t id) { return collider && collider->_proxyId == id; };
        if (!isCurrent(contact.first, contact.ids.first) || !isCurrent(contact.second, contact.ids.second)) return;
        // The second hears of it even if the first one's handler switches something off or destroys it.
        Collider *first = contact.first, *second = contact.second;
        Tell(first, second, step);
        Tell(second, first, step);
    };

    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    std::erase_if(contacts, [&](const Contact& contact) { return contact.inPassing && FindIn(before, contact); });
    for (const Contact& contact : before)
        if (!FindIn(contacts, contact)) tellBoth(contact, &Component::OnTriggerExit);
    for (const Contact& contact : contacts)
        tellBoth(contact, FindIn(before, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
}

void Physics::Tell(Collider* listener, Collider* other, void (Component::*step)(Collider&)) {
    const auto& components = listener->object().components();
    for (std::size_t i = 0; i < components.size();) {
        Component& component = *components[i];
        if (component._awake && !component._ended) Steps::Call(component, step, *other);
        // A handler may add a component, or remove its own and so move the next one up.
        if (i < components.size() && components[i].get() == &component) ++i;
    }
}

} // namespace engine
