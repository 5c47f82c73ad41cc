// The reader options and the reader listener of the model's event listener.
#include "vuq_access/model_data/ax_ModelQox3ReaderOption.h"

#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_env/environment/KevEventListener.h"
#include "vuq_env/environment/KevTestSupport.h"

namespace {

class ReaderOptionTest : public kevtest::VuqModelFixture {
protected:
    vuq::KevEventListener* Listener() const
    {
        return dynamic_cast<vuq::KevEventListener*>(m_pzModel->pzQox3Entity->pzEventListener.get());
    }
};

void st_Callback(mox::KxmComponent*) {}

TEST_F(ReaderOptionTest, OptionsAreCopiedWholeBothWays)
{
    ASSERT_NE(Listener(), nullptr);
    vuq::KevQox3ReaderOption zOption;
    zOption.iReadBrep = 7;
    ASSERT_EQ(0, ax_GetModelQox3ReaderOption(m_pzModel, &zOption));
    EXPECT_EQ(zOption.iReadBrep, 1);
    EXPECT_EQ(zOption.iReadPolygonRep, 1);
    EXPECT_EQ(zOption.pfCreatedComponentCallback, nullptr);
    EXPECT_EQ(zOption.iReserved, 0);
    EXPECT_EQ(zOption.iSetting, 1);

    const vuq::KevQox3ReaderOption zSet = {0, 2, &st_Callback, INT64_C(1) << 40, -5};
    ASSERT_EQ(0, ax_SetModelQox3ReaderOption(m_pzModel, zSet));
    EXPECT_EQ(Listener()->GetReaderOption().iReadPolygonRep, 2);
    vuq::KevQox3ReaderOption zGot;
    ASSERT_EQ(0, ax_GetModelQox3ReaderOption(m_pzModel, &zGot));
    EXPECT_EQ(zGot.iReadBrep, 0);
    EXPECT_EQ(zGot.iReadPolygonRep, 2);
    EXPECT_EQ(zGot.pfCreatedComponentCallback, &st_Callback);
    EXPECT_EQ(zGot.iReserved, INT64_C(1) << 40);
    EXPECT_EQ(zGot.iSetting, -5);

    vuq::KelQox3XmlReaderEventListener* pzReader = nullptr;
    ASSERT_EQ(0, ax_GetModelQox3XmlReaderEventListener(m_pzModel, &pzReader));
    EXPECT_EQ(pzReader, static_cast<vuq::KelQox3XmlReaderEventListener*>(Listener()));
}

TEST_F(ReaderOptionTest, MissingModelEntityOrOutputGive99)
{
    QrvErrorLogScope zLog;
    vuq::KevQox3ReaderOption zOption;
    vuq::KelQox3XmlReaderEventListener* pzReader = nullptr;
    EXPECT_EQ(99, ax_GetModelQox3ReaderOption(m_pzModel, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzOption != 0"));
    EXPECT_EQ(99, ax_GetModelQox3XmlReaderEventListener(m_pzModel, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("ppzListener != 0"));

    _AX_MODEL zBare = {};
    zBare.m_eTypeSelf = AX_TYPE_MODEL;
    for (const _AX_MODEL* pzModel : {static_cast<const _AX_MODEL*>(nullptr), static_cast<const _AX_MODEL*>(&zBare)}) {
        QrvErrorLogScope::Clear();
        EXPECT_EQ(99, ax_GetModelQox3ReaderOption(pzModel, &zOption));
        EXPECT_EQ(99, ax_SetModelQox3ReaderOption(const_cast<_AX_MODEL*>(pzModel), zOption));
        EXPECT_EQ(99, ax_GetModelQox3XmlReaderEventListener(pzModel, &pzReader));
        EXPECT_TRUE(QrvErrorLogScope::Raised(pzModel == nullptr ? "pzModel != 0" : "((pzModel)->pzQox3Entity) != 0"));
    }
    EXPECT_EQ(pzReader, nullptr);
}

} // namespace
