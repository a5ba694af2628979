// Intrusive reference counting: nodes, actions and listeners are shared through it so nothing dangles.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace stage {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++_refs; }
    void release();
    // Hands the object's first reference to the pool, which releases it at the end of the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _refs; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    unsigned _refs = 1;
};

// Objects made by `create()` sit here until the frame ends, unless someone retained them.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { _objects.push_back(object); }
    void drain();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> _objects;
};

// A strong pointer that retains what it holds.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p)
    {
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    ~RefPtr()
    {
        if (_p) _p->release();
    }
    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(_p, o._p);
        return *this;
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const RefPtr& o) const { return _p == o._p; }
    bool operator==(const T* o) const { return _p == o; }

private:
    T* _p = nullptr;
};

// The usual factory: new object, init() it, hand it to the pool. Returns nullptr when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace stage
