#include <memory>

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"

using Platform::Handle;
using Platform::SceneObject;

TEST(Handle, ReadsMissingOnceTheTargetIsDeleted) {
    auto object = std::make_unique<SceneObject>("a");
    Handle<SceneObject> handle = object.get();
    EXPECT_EQ(handle.Get(), object.get());
    object.reset();
    EXPECT_FALSE(handle);
    // A new object may take the freed slot; the old handle must not resolve to it.
    auto other = std::make_unique<SceneObject>("b");
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(Handle<SceneObject>());
}
