#pragma once
#include "Context.h"

namespace tessaly::test {

// Catalogue rows a test builds look their pictures up in no atlas; the locator gets back what
// it held before when the scope ends.
class NoAtlases {
public:
    NoAtlases() : _saved(Context::atlases) { Context::provideAtlases(nullptr); }
    ~NoAtlases() { Context::provideAtlases(_saved); }
    NoAtlases(const NoAtlases&) = delete;
    NoAtlases& operator=(const NoAtlases&) = delete;

private:
    AtlasManager* _saved;
};

}  // namespace tessaly::test
