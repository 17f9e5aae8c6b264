#pragma once

namespace pumvale {

/// The base of a plain singleton, which is made on first use. `T` hides its constructor and says `friend SingletonBase;`.
/// One that is to be the target of delegates also derives from `engine::Object`.
template <class T>
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    static T& inst() {
        static T& instance = *new T; // Never released, so that it outlasts every other static.
        return instance;
    }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
};

} // namespace pumvale
