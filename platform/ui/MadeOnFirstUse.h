#pragma once

namespace ui {

// The one instance of a window that nothing shows at start-up: it is made when it is first used
// (shown, or a control of it read), not before the main window, and stands for the pointer to it.
template <typename T> class MadeOnFirstUse {
public:
    T* get() const {
        if (!m_instance)
            m_instance = new T();
        return m_instance;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    // Destroys the instance if it was made; a later use makes a new one.
    void destroy() {
        delete m_instance;
        m_instance = nullptr;
    }

private:
    mutable T* m_instance = nullptr;
};

} // namespace ui
