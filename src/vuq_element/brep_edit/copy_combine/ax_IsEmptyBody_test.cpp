/*
 * Fills fresh bodies with one kind of content at a time and puts each to every form of the
 * emptiness test, comparing the whole set of answers with a table. Ask collects the answers of one
 * body in an Answers record, which the content test and the load flag test share. Refused
 * arguments have a table of their own, with the return code and the text expected in the error
 * log.
 */
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"

#include <gtest/gtest.h>

#include <functional>

using namespace axtest;

namespace {

class IsEmptyBodyTest : public KernelBodyFixture {
protected:
    // The ASSERT in these helpers ends the helper alone; the test that called it goes on, marked
    // as failed.
    static void AddAttribute(_AX_BODY* pzBody, int iType)
    {
        AX_ELEMENT* p = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(-1, iType, pzBody, &p));
    }
    static void AddMesh(_AX_BODY* pzBody)
    {
        static const double adPoint[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
        static const double adTol[2] = {0.001, 0.5};
        // One triangle over the three points, enough for the body to have a mesh while its element
        // lists stay unfilled.
        const int anVertex[1] = {3};
        const int aiVertex[3] = {0, 1, 2};
        ASSERT_EQ(0, ax_SetMeshNForBody(pzBody, adTol, 3, adPoint, nullptr, nullptr, 1, anVertex, aiVertex, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    }
    // One square face with its loop, trimmed surface, edges and vertices,
    // in no shell.
    static void AddLooseFace(_AX_BODY* pzBody)
    {
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* v[4];
        const BrepPoint3 ap[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        for (int i = 0; i < 4; ++i)
            v[i] = zBuilder.AddVertex(ap[i]);
        std::vector<BrepEdgeUse> vUse;
        // Edge i runs from vertex i to vertex (i + 1) % 4, so the last one, from 3 to 0, closes
        // the loop.
        for (int i = 0; i < 4; ++i)
            vUse.push_back({zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        zBuilder.AddPlanarFace(nullptr, vUse);
    }
    struct Answers {
        int iEmpty, iCountingAll, iInMemory, aiLevel[5];
    };
    // Uses EXPECT because GoogleTest's ASSERT cannot stand in a function that returns a value; all
    // eight calls are made even if one fails.
    static Answers Ask(_AX_BODY* pzBody)
    {
        // -1 is neither answer, so a call that returns 0 without writing its output shows up in
        // the comparison.
        Answers z{-1, -1, -1, {-1, -1, -1, -1, -1}};
        EXPECT_EQ(0, ax_IsEmptyBody(pzBody, &z.iEmpty));
        EXPECT_EQ(0, ax_IsEmptyBodyCountingAllAttributes(pzBody, &z.iCountingAll));
        EXPECT_EQ(0, ax_IsEmptyBodyInMemory(pzBody, &z.iInMemory));
        for (int iLevel = 0; iLevel < 5; ++iLevel)
            EXPECT_EQ(0, ax_IsEmptyBody2(pzBody, iLevel, &z.aiLevel[iLevel])) << iLevel;
        return z;
    }
};

// Each content against every form of the test: ax_IsEmptyBody,
// ...CountingAllAttributes, ...InMemory, then ax_IsEmptyBody2 levels 0 to 4.
TEST_F(IsEmptyBodyTest, EachContentAgainstEveryForm)
{
    // A row lists the first three forms, then levels 0 to 4. One vertex is seen at levels 0 and 1
    // but not from level 2 on, whose lists start at the edges. The loose face is missed only by
    // level 4, which starts at the volumes. The user attribute gives 1 from ax_IsEmptyBody and 0
    // at level 0, and levels 1 to 4 pass over it. The mesh is seen by every form.
    const struct {
        const char* acCase;
        std::function<void(_AX_BODY*)> fnFill;
        Answers zExpected;
    } azCase[] = {
        {"nothing", [](_AX_BODY*) {}, {1, 1, 1, {1, 1, 1, 1, 1}}},
        {"a closed cube",
         [](_AX_BODY* pzBody) {
             BrepBodyBuilder zBuilder(pzBody);
             AddCube(zBuilder);
         },
         {0, 0, 0, {0, 0, 0, 0, 0}}},
        {"one vertex",
         [](_AX_BODY* pzBody) {
             BrepBodyBuilder zBuilder(pzBody);
             zBuilder.AddVertex({0, 0, 0});
         },
         {0, 0, 0, {0, 0, 1, 1, 1}}},
        {"a face without volume", AddLooseFace, {0, 0, 0, {0, 0, 0, 0, 1}}},
        {"a user attribute (no meaning of its own)", [](_AX_BODY* pzBody) { AddAttribute(pzBody, 23); },
         {1, 0, 0, {0, 1, 1, 1, 1}}},
        {"an axis attribute (a meaning of its own)", [](_AX_BODY* pzBody) { AddAttribute(pzBody, 1); },
         {0, 0, 0, {0, 1, 1, 1, 1}}},
        {"a mesh", AddMesh, {0, 0, 0, {0, 0, 0, 0, 0}}},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        _AX_BODY* pzBody = NewKernelBody();
        zCase.fnFill(pzBody);
        // Opened after the body is filled, so that the count below is about the questions alone:
        // an answer of either kind must log nothing.
        QrvErrorLogScope zLog;
        const Answers z = Ask(pzBody);
        EXPECT_EQ(zCase.zExpected.iEmpty, z.iEmpty);
        EXPECT_EQ(zCase.zExpected.iCountingAll, z.iCountingAll);
        EXPECT_EQ(zCase.zExpected.iInMemory, z.iInMemory);
        for (int iLevel = 0; iLevel < 5; ++iLevel)
            EXPECT_EQ(zCase.zExpected.aiLevel[iLevel], z.aiLevel[iLevel]) << "level " << iLevel;
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    }
}

// A body whose elements are not in memory is never empty, except to the
// test of what is in memory.
TEST_F(IsEmptyBodyTest, ABodyNotLoadedIsNeverEmpty)
{
    // Both values differ from 1, the one value the load test accepts. The body is bare, so the 1
    // from the in-memory form shows that it skips the flag, while the 0 of the others comes from
    // the flag and not from any content.
    for (int iLoadF : {0, 2}) {
        SCOPED_TRACE(iLoadF);
        _AX_BODY* pzBody = NewKernelBody();
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, iLoadF));
        const Answers z = Ask(pzBody);
        EXPECT_EQ(0, z.iEmpty);
        EXPECT_EQ(0, z.iCountingAll);
        EXPECT_EQ(1, z.iInMemory);
        for (int iLevel = 0; iLevel < 5; ++iLevel)
            EXPECT_EQ(0, z.aiLevel[iLevel]) << "level " << iLevel;
        ASSERT_EQ(0, ax_SetBodyLoadF(pzBody, 1));
    }
}

// Levels 5 and -1 lie just outside the legal 0 to 4. The vertex passed as a body is not null and
// fails on its type, the second half of the condition that refuses the null body, so both rows
// look for the same text.
TEST_F(IsEmptyBodyTest, BadArgumentsAreRefusedWithTheirCodes)
{
    _AX_BODY* pzBody = NewKernelBody();
    AX_ELEMENT* pzVertex = nullptr;
    {
        BrepBodyBuilder zBuilder(pzBody);
        pzVertex = zBuilder.AddVertex({0, 0, 0});
    }
    int bEmpty = 7;
    const struct {
        const char* acCase;
        std::function<int()> fnCall;
        int iCode;
        const char* acText;
    } azCase[] = {
        {"null body", [&] { return ax_IsEmptyBody(nullptr, &bEmpty); }, 99, "pzBody != 0"},
        {"vertex as body", [&] { return ax_IsEmptyBodyInMemory(reinterpret_cast<_AX_BODY*>(pzVertex), &bEmpty); },
         99, "pzBody != 0"},
        {"null output", [&] { return ax_IsEmptyBodyCountingAllAttributes(pzBody, nullptr); }, 99, "pbIsEmpty != 0"},
        {"level 5", [&] { return ax_IsEmptyBody2(pzBody, 5, &bEmpty); }, 99, "Invald flag"},
        {"level -1", [&] { return ax_IsEmptyBody2(pzBody, -1, &bEmpty); }, 99, "Invald flag"},
        {"level 2 without output", [&] { return ax_IsEmptyBody2(pzBody, 2, nullptr); }, 1, "NULL pointer"},
        {"level 3 of no body", [&] { return ax_IsEmptyBody2(nullptr, 3, &bEmpty); }, 11, ""},
    };
    // A new log scope for each row, so that a message from an earlier row cannot satisfy this one.
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.iCode, zCase.fnCall()) << zCase.acCase;
        EXPECT_TRUE(zLog.Has(nullptr, zCase.acText)) << zCase.acCase << ErrorStackText();
    }
}

} // namespace
