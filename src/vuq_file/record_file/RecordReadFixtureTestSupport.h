// The fixture of the record reader tests: the record file fixture of the
// writers (switches cleared, output version 2.7, fixed header values) with
// bodies made the way the readers make them (ax_addbdy), removed again when
// the test ends, and the readers' state empty before and after.
//
//   ReadBody          a new body of the next id above the fixture's own,
//                     current, that the test reads into. Every body that
//                     a read made goes again when the test ends.
//   ReadGroupText     runs one group reader over a text and tells whether
//                     it read all of it.
//   WriteBlock        the body block a body is written as.
#ifndef RECORD_READ_FIXTURE_TEST_SUPPORT_H
#define RECORD_READ_FIXTURE_TEST_SUPPORT_H

#include "vuq_file/record_file/RecordFileTestSupport.h"
#include "vuq_file/entry_point/RecordReaderTestSupport.h"

#include "vuq_file/record_file/ax_wrtall2.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "hdr/testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_list/KliListType.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace readtest {

// The records of the error stack, one per line, for failure messages.
inline std::string ErrorText()
{
    std::string str;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        str += std::string("\n  ") + e.acName + " " + std::to_string(e.iCode) + ": " + e.acComment;
    }
    return str;
}

// Whether the stack holds a record of the function with the code.
inline bool HasRecord(const char* acName, int iCode)
{
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        if (std::strncmp(e.acName, acName, ER_NAME_SIZE - 1) == 0 && static_cast<int>(e.iCode) == iCode)
            return true;
    }
    return false;
}

class RecordReadFixture : public rectest::RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        ax_ResetRednutState();
        // Read as written: no analytic forms looked for in general curves.
        ax_SetFlagToApproximateAnalyticInReadQox(m_pzModel, 0);
    }
    void TearDown() override
    {
        ax_ResetRednutState();
        // Bodies of the test's reads, also those a failed read left in the
        // model; the fixture's own (with a comp rep of the fixture) go with
        // the fixture.
        std::vector<_AX_BODY*> vpzInModel;
        for (AX_ELEMENT* p : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY)) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
            vpzInModel.push_back(pzBody);
            if (CompRepOf(pzBody).IsNull() && std::find(m_vpzRead.begin(), m_vpzRead.end(), pzBody) == m_vpzRead.end())
                m_vpzRead.push_back(pzBody);
        }
        for (_AX_BODY* pzBody : m_vpzRead) {
            // A body that the code under test deleted is gone from the model.
            if (pzBody == nullptr || std::find(vpzInModel.begin(), vpzInModel.end(), pzBody) == vpzInModel.end())
                continue;
            ReleasePins(pzBody);
            _AX_BODY* p = pzBody;
            ax_DeleteBodyCompulsory(&p);
        }
        m_vpzRead.clear();
        ax_ClearCurrentBodyForVuqInternalUse();
        RecordFileFixture::TearDown();
    }

    _AX_BODY* ReadBody()
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_addbdy(m_iNextReadId++, -1, 1, &pzBody));
        m_vpzRead.push_back(pzBody);
        return pzBody;
    }

    // fn over a stream of the text; *pbAll whether it read every byte.
    static int ReadGroupText(const std::string& strText, const std::function<int(FILE*)>& fn, bool* pbAll = nullptr)
    {
        MemoryFile zFile(strText);
        const int iRc = fn(zFile.File());
        if (pbAll != nullptr)
            *pbAll = zFile.AtEnd();
        return iRc;
    }

    // A seed name of its own for each input a test hands the fuzz target.
    std::string SeedName(const char* acPrefix)
    {
        std::string str = std::string(acPrefix) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                          "_" + std::to_string(++m_nSeedNumber);
        for (char& c : str)
            if (c == '/')
                c = '_';
        return str;
    }

    static std::string WriteBlock(_AX_BODY* pzBody, int* piRc = nullptr)
    {
        return rectest::Capture([&](FILE* p) { return ax_WriteBodyHeaderAndData(pzBody, p); }, piRc);
    }

    // The body block written, read into a new body and written again with
    // the first body's id; both texts.
    void BlockRoundTrip(_AX_BODY* pzBody, std::string* pstrFirst, std::string* pstrSecond, const char* acSeed)
    {
        int iRc = -1;
        *pstrFirst = WriteBlock(pzBody, &iRc);
        ASSERT_EQ(0, iRc);
        if (acSeed != nullptr)
            QrvWriteFuzzSeed("record_reader", acSeed, uint8_t{1}, pstrFirst->data(), pstrFirst->size());
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        _AX_BODY* pzRead = ReadBody();
        MemoryFile zFile(*pstrFirst);
        QrvErrorLogScope zLog;
        const ReadOutcome z = ReadBodyBlock(zFile.File(), pzRead);
        ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << ErrorText();
        EXPECT_TRUE(zFile.AtEnd());
        int32_t iId = 0;
        ax_getidx(pzBody, &iId);
        ASSERT_EQ(0, ax_setidx(pzRead, iId));
        *pstrSecond = WriteBlock(pzRead, &iRc);
        ASSERT_EQ(0, iRc) << ErrorText();
        ax_setidx(pzRead, m_iNextReadId++);
    }

    // The cube's straight edges as the kernel's creation functions hold
    // them (every curve they store of order 2 and two points is typed as a
    // line), so that the cube is written as the readers make it.
    void TypeCubeEdgesAsLines()
    {
        for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
            ac_SetNbcType(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(),
                          NW_TYPE_LINE);
    }

    std::vector<_AX_BODY*> m_vpzRead;
    int32_t m_iNextReadId = 100;
    int m_nSeedNumber = 0;
};

} // namespace readtest

#endif
