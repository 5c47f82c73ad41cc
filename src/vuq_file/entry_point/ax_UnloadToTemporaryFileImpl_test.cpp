#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"

#include <gtest/gtest.h>

#include <memory>

using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

// Data that only count how often they were saved.
class TstCountedData : public mox::KxmCompRepUnloadedData {
public:
    bool CanKeepPersistId() const override { return false; }
    void OnLoad(const KxmSmartPtr<KxmCompRep>&) override {}
    void OnSave(const KxmSmartPtr<KxmCompRep>&) override { ++s_nSave; }
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override;
    static inline int s_nSave = 0;
};

class TstCountedFactory : public mox::KxmCompRepUnloadedDataFactory {
public:
    mox::KxmCompRepUnloadedData* CreateData(KxmSmartPtr<KxmCompRep> pzRep) override
    {
        std::unique_ptr<TstCountedData> pz(new TstCountedData);
        pz->Save(pzRep, GetAuxiliaryObject());
        return pz.release();
    }
};

mox::KxmCompRepUnloadedDataFactory* TstCountedData::CreateFactory() const
{
    return new TstCountedFactory;
}

class UnloadToTemporaryFileImplTest : public axtest::KernelModelFixture {
protected:
    KxmSmartPtr<KxmCompRep> NewRep(const char* acType)
    {
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(Family());
        pzRep->SetCompRepTypeName(acType);
        return pzRep;
    }
};

const KutVersionInfo kVersion(3, 4, 0, 0);

// A polygon comp rep that kept the data it was loaded from is written back
// by data of the same kind; one unloaded already stays as it is. (B-rep comp
// reps get data of the version asked for: the unload tests of the bodies.)
TEST_F(UnloadToTemporaryFileImplTest, AKeptKindOfDataWritesTheCompRepBack)
{
    TstCountedData::s_nSave = 0;
    for (const char* acType : {"PolygonRep"}) {
        SCOPED_TRACE(acType);
        const KxmSmartPtr<KxmCompRep> pzRep = NewRep(acType);
        TstCountedFactory zFactory;
        pzRep->UnloadToTemporaryFile(&zFactory);
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
        pzRep->LoadTemporaryFile(&pzUsed);
        pzRep->StoreBrepDataAfterLoading(pzUsed);
        ASSERT_TRUE(pzRep->IsLoaded());
        const int nSave = TstCountedData::s_nSave;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_UnloadToTemporaryFileImpl(pzRep, kVersion));
        EXPECT_FALSE(pzRep->IsLoaded());
        EXPECT_EQ(nSave + 1, TstCountedData::s_nSave);
        EXPECT_EQ(0, ax_UnloadToTemporaryFileImpl(pzRep, kVersion));
        EXPECT_EQ(nSave + 1, TstCountedData::s_nSave);
    }
}

TEST_F(UnloadToTemporaryFileImplTest, WhatCannotBeWrittenIsRefusedAndStaysLoaded)
{
    const KxmSmartPtr<KxmCompRep> pzNoData = NewRep("PolygonRep");
    const KxmSmartPtr<KxmCompRep> pzUnknown = NewRep("");
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_UnloadToTemporaryFileImpl(nullptr, kVersion));
    // A polygon comp rep without data of its own goes to the polygon
    // writer of temporary files, which writes format 3 only.
    EXPECT_EQ(99, ax_UnloadToTemporaryFileImpl(pzNoData, KutVersionInfo(2, 1, 0, 0)));
    EXPECT_TRUE(zLog.Has("ax_UnloadPolygonRepToTemporaryFileImpl", "Not supported QOX version"));
    EXPECT_TRUE(pzNoData->IsLoaded());
    EXPECT_EQ(99, ax_UnloadToTemporaryFileImpl(pzUnknown, kVersion));
    EXPECT_TRUE(zLog.Has(nullptr, "invalid CompRepType"));
    EXPECT_TRUE(pzUnknown->IsLoaded());
}

} // namespace
