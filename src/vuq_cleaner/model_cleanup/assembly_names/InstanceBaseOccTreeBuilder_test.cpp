// The rebuild context of the instance-transform steps: which values count
// as one, and what the storages hand back.
#include "vuq_cleaner/model_cleanup/assembly_names/InstanceBaseOccTreeBuilder.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

// Exercises the two context storages and the cluster transform directly, without running a
// rebuild. The first two tests fill a storage by hand and read it back: paired trees by old tree
// and value, then occurrences by cluster and value, including a refused and a missing value. The
// last moves a body's comp rep by a matrix and compares it with the same body seen through that
// matrix beforehand.
class RebuildContextTest : public Qox3AssemblyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(RebuildContextTest, ScalesWithin1e6AreOneValueAndFlagsMatchExactly)
{
    const vuq::OccTreePtr pzOld = Assembly(), pzNew2 = Assembly(), pzNew3 = Assembly();
    vuq::UnscalingContextStorage zScale;
    zScale.AddPairedTree(pzOld, pzNew2, 2.0);
    // The keys differ by 5e-7, inside the 1e-6 tolerance, so the entry made for 2.0 answers;
    // 2.00001 is 1e-5 away and finds nothing.
    EXPECT_EQ(pzNew2, zScale.GetPairedTree(pzOld, 2.0000005));
    EXPECT_TRUE(zScale.GetPairedTree(pzOld, 2.00001).IsNull());
    zScale.AddPairedTree(pzOld, pzNew3, 2.0000005);
    EXPECT_EQ(pzNew2, zScale.GetPairedTree(pzOld, 2.0)) << "an equal key stays as it was";
    zScale.AddPairedTree(pzOld, pzNew3, 3.0);
    EXPECT_EQ(pzNew3, zScale.GetPairedTree(pzOld, 3.0));
    // Lookup runs from old tree to new: a new tree is no key, even with the value it was made for.
    EXPECT_TRUE(zScale.GetPairedTree(pzNew2, 2.0).IsNull());
    std::vector<vuq::OccTreePtr> v;
    zScale.CollectOccTreeToReplace(&v);
    EXPECT_EQ(std::vector<vuq::OccTreePtr>{pzOld}, v) << "each old tree once";

    vuq::MirrorContextStorage zMirror;
    zMirror.AddPairedTree(pzOld, pzNew2, true);
    EXPECT_EQ(pzNew2, zMirror.GetPairedTree(pzOld, true));
    EXPECT_TRUE(zMirror.GetPairedTree(pzOld, false).IsNull());
    zMirror.AddPairedTree(pzOld, pzNew3, true);
    EXPECT_EQ(pzNew3, zMirror.GetPairedTree(pzOld, true)) << "the flag's entry is overwritten";
}

TEST_F(RebuildContextTest, OccurrencesAreFiledPerClusterAndValue)
{
    const vuq::OccTreePtr pzA = CubePart({0, 0, 0}, 1.0);
    const vuq::OccPtr pzRoot = pzA->GetRootOccurrence();
    const vuq::EqualCompRepCluster zCluster(pzRoot->GetUsedRepresentation());
    vuq::UnscalingContextStorage zScale;
    EXPECT_ANY_THROW(zScale.AddUsingOccToModify(pzRoot, pzRoot, 0.0));
    EXPECT_TRUE(QrvErrorLogScope::Has("KxuRuntimeError", "dIntegratedScale > 0")) << ErrorStackText();
    zScale.AddUsingOccToModify(pzRoot, pzRoot, 3.0);
    zScale.AddUsingOccToModify(pzRoot, pzRoot, 2.0);
    // Joins the entry of 2.0, being 1e-7 away. That leaves two values, with two occurrences under
    // 2.0; the refused 0.0 must not show up among them.
    zScale.AddUsingOccToModify(pzRoot, pzRoot, 2.0000001);
    std::vector<vuq::EqualCompRepCluster> vzCluster;
    zScale.GetClusterList(&vzCluster);
    ASSERT_EQ(1u, vzCluster.size());
    EXPECT_TRUE(vzCluster[0] == zCluster);
    std::vector<double> vValue;
    zScale.GetValueListForCluster(zCluster, &vValue);
    EXPECT_EQ((std::vector<double>{2.0, 3.0}), vValue) << "ascending";
    std::vector<vuq::OccPtr> vpzOcc;
    zScale.GetOccListToModifyRep(zCluster, 2.0, &vpzOcc);
    EXPECT_EQ(2u, vpzOcc.size());
    vpzOcc.clear();
    // A recorded cluster with an unrecorded value is an error, unlike the unrecorded cluster
    // below, which yields nothing.
    EXPECT_ANY_THROW(zScale.GetOccListToModifyRep(zCluster, 5.0, &vpzOcc));
    EXPECT_TRUE(QrvErrorLogScope::Has("KxuRuntimeError", "itLower != itUpper")) << ErrorStackText();
    // A cluster never recorded leaves the list empty.
    const vuq::OccTreePtr pzB = CubePart({0, 0, 0}, 1.0);
    vpzOcc.clear();
    zScale.GetOccListToModifyRep(vuq::EqualCompRepCluster(pzB->GetRootOccurrence()->GetUsedRepresentation()), 2.0,
                                 &vpzOcc);
    EXPECT_TRUE(vpzOcc.empty());
}

// The volume is measured (and the faces meshed) before the transform, so
// a mesh left from before would show.
TEST_F(RebuildContextTest, AClusterTransformedAfterMeshingMeasuresItsNewShape)
{
    const struct {
        const char* acCase;
        Matrix44 m;
    } azCase[] = {
        {"scale 3", Placement(0, 3, false, 0, 0, 0)},
        {"mirror in y", Placement(0, 1, true, 0, 0, 0)},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acCase);
        _AX_BODY* pzBody = NewCubeBody({1, 2, 3}, 1.0);
        // Taken before Transform, through the matrix; afterwards the body is measured through the
        // identity. For scale 3 the determinant is 27, so both must give 27 times the original
        // volume.
        const WorldBody zBefore = WorldBodyOf(pzBody, z.m);
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        vuq::EqualCompRepCluster(pzRep).Transform(z.m.data());
        ExpectSameWorld({zBefore}, {WorldBodyOf(pzBody, Identity44())});
    }
    // WorldBody keeps the volume without its sign, so a mirrored body left inside out would pass
    // the comparison; this check measures it signed.
    ExpectBodiesOutward();
}

} // namespace
