#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace platform::gl {

/// Owns one GL object.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// `defines` goes before both sources. Raises an exception with the driver's words when they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    /// Asked of the driver once for each name; it is asked for every draw.
    GLint Uniform(std::string_view uniform) const;

private:
    GLuint name = glCreateProgram();
    mutable std::vector<std::pair<std::string, GLint>> uniforms;
};

/// What the device keeps for each shared object of the engine, at most for as long as that lives.
template <class Owner, class Kept>
class Cache {
public:
    Kept* Find(const std::shared_ptr<Owner>& owner) {
        const auto found = entries.find(owner);
        return found == entries.end() ? nullptr : &found->second;
    }
    const Kept* Find(const std::shared_ptr<Owner>& owner) const {
        const auto found = entries.find(owner);
        return found == entries.end() ? nullptr : &found->second;
    }
    bool Contains(const std::shared_ptr<Owner>& owner) const { return entries.contains(owner); }
    template <class... Args>
    Kept& Emplace(const std::shared_ptr<Owner>& owner, Args&&... args) {
        return entries.try_emplace(owner, std::forward<Args>(args)...).first->second;
    }
    void Erase(const std::shared_ptr<Owner>& owner) { entries.erase(owner); }
    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
    }
    /// `drop` is given the owner (none once it has gone) and what is kept for it.
    template <class Drop>
    void EraseIf(Drop drop) {
        std::erase_if(entries, [&drop](auto& entry) { return drop(entry.first.lock(), entry.second); });
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& [owner, kept] : entries) visit(kept);
    }
    std::size_t Size() const { return entries.size(); }

private:
    std::map<std::weak_ptr<Owner>, Kept, std::owner_less<>> entries;
};

} // namespace platform::gl
