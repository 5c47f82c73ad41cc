// The annotation queries of the loaded query plug-in, asked about PMI that
// the kernel built on a cube in the current model and checked against the
// kernel's own accessors.
#include "zyqmod/BriselPmiFixtureTestSupport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using pmifixture::Bytes;
using pmifixture::Reply;

class BriselPmi : public pmifixture::BriselPmiFixture {
protected:
    static std::vector<Bytes> Ids(const flatbuffers::Vector<flatbuffers::Offset<brisel::VuqId>>* ids)
    {
        std::vector<Bytes> list;
        if (ids != nullptr)
            for (const brisel::VuqId* id : *ids)
                list.emplace_back(id->bytes()->begin(), id->bytes()->end());
        return list;
    }
    std::vector<Bytes> ListOf(const char* method)
    {
        Reply reply;
        const auto* result = Answer<brisel::IdListResult>(method, NoArguments(), reply);
        if (result == nullptr)
            return {};
        EXPECT_NE(nullptr, result->ids()) << method;
        return Ids(result->ids());
    }
};

const Bytes kUnknownId(16, 0x42);

TEST_F(BriselPmi, ListsNameTheModelsAnnotationsOfEachKind)
{
    struct Case {
        const char* method;
        std::vector<_AX_ATTRIBUTE*> expected;
    };
    const Case cases[] = {
        {"GetDatums", {datumA_, datumB_}},
        {"GetDimensions", {dimension_}},
        {"GetNotes", {note_}},
        {"GetRoughnesses", {roughness_}},
    };
    for (const Case& c : cases) {
        std::vector<Bytes> expected;
        for (_AX_ATTRIBUTE* annotation : c.expected)
            expected.push_back(IdOf(annotation));
        std::vector<Bytes> listed = ListOf(c.method);
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(expected, listed) << c.method;
    }
}

}  // namespace
