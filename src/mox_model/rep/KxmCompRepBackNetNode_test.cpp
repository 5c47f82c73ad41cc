// The node of an object, found by the node's own lookup, which remembers
// the last types it met: the same answer as the language's cast, for more
// types than it remembers, asked in turn and again.
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include "mox_model/rep/KxmCompRepBackNetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

using namespace tst;

TEST(KxmCompRepBackNetNodeTest, TheNodeOfAnObjectIsTheOneTheCastFinds)
{
    TstBackNetWorld w;
    // Fourteen node kinds and two kinds without a node.
    const std::vector<KxmSmartPtr<KxmObject>> vzObjects = {
        w.Make<TstVolume>(),   w.Make<TstShell>(),   w.Make<TstTFace>(),        w.Make<TstFace>(),
        w.Make<TstTSurface>(), w.Make<TstLoop>(),    w.Make<TstTEdge>(),        w.Make<TstEdge>(),
        w.Make<TstTVertex>(),  w.Make<TstVertex>(),  w.Make<TstPoint>(),        w.Make<TstPolygonVolume>(),
        w.Make<TstPlainChild>(), w.Make<TstRep>(),   w.Make<TstPolygonFace>(), w.Make<TstMultiPoint>()};
    for (int nRound = 0; nRound < 3; ++nRound) {
        for (size_t i = 0; i < vzObjects.size(); ++i) {
            // Forwards, backwards and every third object, so that the types
            // remembered are met in changing order.
            const size_t aiPick[] = {i, vzObjects.size() - 1 - i, (3 * i) % vzObjects.size()};
            for (size_t iPick : aiPick) {
                KxmObject* pObject = vzObjects[iPick].Get();
                EXPECT_EQ(dynamic_cast<KxmCompRepBackNetNode*>(pObject), KxmCompRepBackNetNode::FromObject(pObject))
                    << nRound << " " << iPick;
            }
        }
    }
    EXPECT_EQ(nullptr, KxmCompRepBackNetNode::FromObject(nullptr));
}

} // namespace
} // namespace mox
