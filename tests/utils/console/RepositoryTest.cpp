/*
 * Checks Repository, a store of values under names, with shared pointers as values, so lookups by
 * value compare pointers and not the integers. Removal, clearing and rebinding have to show in
 * lookups by name and by value alike.
 */
#include <gtest/gtest.h>

#include <memory>

#include "utils/console/Repository.h"

namespace tessaly {
namespace {

TEST(RepositoryTest, RemovedAndClearedNamesAreGoneForEveryOperation) {
    Repository<std::shared_ptr<int>> repo;
    auto one = std::make_shared<int>(1);
    auto two = std::make_shared<int>(2);
    repo.setValue("one", one);
    repo.setValue("two", two);
    EXPECT_EQ(repo.getValue("one"), one);
    EXPECT_EQ(repo.getKey(two), "two");
    EXPECT_EQ(repo.size(), 2u);

    repo.remove("one");
    // A missing name gives an empty pointer, while a missing value gives an empty optional.
    EXPECT_EQ(repo.getValue("one"), nullptr);
    EXPECT_FALSE(repo.getKey(one).has_value());
    EXPECT_FALSE(repo.containsKey("one"));
    EXPECT_FALSE(repo.containsValue(one));
    EXPECT_EQ(repo.keys(), std::vector<std::string>{"two"});

    repo.clear();
    EXPECT_TRUE(repo.isEmpty());
    EXPECT_TRUE(repo.keys().empty());
    EXPECT_FALSE(repo.containsValue(two));
}

TEST(RepositoryTest, BindingANameAgainReplacesItsValue) {
    Repository<std::shared_ptr<int>> repo;
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    repo.setValue("x", first);
    repo.setValue("x", second);
    EXPECT_EQ(repo.size(), 1u);
    EXPECT_EQ(repo.getValue("x"), second);
    // The replaced value must also be gone from the search by value.
    EXPECT_FALSE(repo.containsValue(first));
}

}  // namespace
}  // namespace tessaly
