/*
 * Makes a folder read-only in one of two ways: a non-root process takes away the write bits with
 * chmod, while root moves into a private mount namespace, bind-mounts the folder onto itself and
 * remounts that bind read-only. Any failure is kept as text in why_, and the destructor undoes
 * whichever way was taken.
 */
#include "support/read_only_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {
namespace {

// A mount namespace of our own, once per process, whose mounts reach no
// other process.
std::string PrivateMounts() {
    // The static lambda runs once per process, so every later call returns its first reason, which
    // is empty when both steps worked.
    static std::string why = [] {
        if (unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace of its own: ") + std::strerror(errno);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts cannot be made private: ") + std::strerror(errno);
        return std::string();
    }();
    return why;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& path) : path_(path) {
    if (geteuid() != 0) {
        if (chmod(path.c_str(), 0555) != 0) why_ = std::string("chmod: ") + std::strerror(errno);
        return;
    }
    why_ = PrivateMounts();
    if (!why_.empty()) return;
    if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why_ = std::string("bind mount: ") + std::strerror(errno);
        return;
    }
    // Set before the remount, so the destructor detaches the bind even when the remount fails.
    mounted_ = true;
    if (mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        why_ = std::string("read-only remount: ") + std::strerror(errno);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    else if (geteuid() != 0) chmod(path_.c_str(), 0755);
}

}  // namespace testsupport
