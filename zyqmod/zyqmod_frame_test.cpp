#include "zyqmod/zyqmod_frame.h"
#include "zyqmod/zyqmod_pending.h"
#include "zyqmod/zyqmod_verify.h"

#include "zyqmod_frame_test_generated.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TestTag;
struct OtherTag;
using TestError = zyqmod::BasicMethodError<TestTag>;
using OtherError = zyqmod::BasicMethodError<OtherTag>;
using TestMethod = zyqmod::BasicMethod<TestTag>;

// Writes the argument buffer's text back as the result: a root table with one
// string, so a result's bytes show which invoke made it.
class Echo final : public TestMethod {
public:
    void Verify(const uint8_t* data, size_t size) override
    {
        if (!zyqmod::VerifyArguments<zyqmodtest::Args>(data, size))
            throw TestError("invalid arguments");
    }
    void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override
    {
        // The frame hands every invoke an empty builder.
        if (builder.GetSize() != 0)
            throw TestError("builder not cleared");
        const auto* args = flatbuffers::GetRoot<zyqmodtest::Args>(data);
        const std::string text = args->text() ? args->text()->str() : "";
        if (text == "method error")
            throw TestError("the method's own text");
        if (text == "other plug-in's error")
            throw OtherError("foreign");
        if (text == "out of range")
            throw std::out_of_range("index 7");
        if (text == "int")
            throw 7;
        auto s = builder.CreateString(text);
        if (text == "unfinished")
            return;
        auto start = builder.StartTable();
        builder.AddOffset(4, s);
        builder.Finish(flatbuffers::Offset<void>(builder.EndTable(start)));
    }
};

class TestHandle final : public zyqmod::HandleOf<TestTag> {
public:
    explicit TestHandle(const std::vector<const char*>& names)
    {
        for (const char* n : names)
            Register<Echo>(n);
    }
};

std::vector<uint8_t> ArgsBuffer(const std::string& text, int depth = 1, bool withNode = true)
{
    flatbuffers::FlatBufferBuilder fbb;
    auto s = fbb.CreateString(text);
    flatbuffers::Offset<zyqmodtest::Node> node = 0;
    for (int i = 0; i < depth; ++i)
        node = zyqmodtest::CreateNode(fbb, node);
    if (!withNode) {
        // The generated builder asserts the required node: put it together
        // by hand.
        const auto uStart = fbb.StartTable();
        fbb.AddOffset(zyqmodtest::Args::VT_TEXT, s);
        fbb.Finish(flatbuffers::Offset<zyqmodtest::Args>(fbb.EndTable(uStart)));
        return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
    }
    zyqmodtest::ArgsBuilder b(fbb);
    b.add_node(node);
    b.add_text(s);
    fbb.Finish(b.Finish());
    return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

std::string ErrorOf(const zyqmod::v1::MethodCall& call)
{
    try {
        call.GetResultData();
    } catch (const std::runtime_error& e) {
        std::string data = e.what();
        try {
            call.GetResultSize();
        } catch (const std::runtime_error& e2) {
            EXPECT_EQ(data, e2.what());
        }
        return data;
    }
    return "";
}

std::string ResultText(const zyqmod::v1::MethodCall& call)
{
    const auto* data = static_cast<const uint8_t*>(call.GetResultData());
    flatbuffers::Verifier v(data, call.GetResultSize());
    const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(data);
    EXPECT_TRUE(table->VerifyTableStart(v));
    const auto* s = table->GetPointer<const flatbuffers::String*>(4);
    return s ? s->str() : "<none>";
}

TEST(ZyqmodRegistry, NamesComeInByteOrderAndLookupIsExact)
{
    // Upper case sorts before lower case, a prefix before its extensions and
    // bytes above 0x7f after ASCII.
    TestHandle h({"GetComponents", "\xc3\xa9tat", "GetComponentVertices", "Get", "GetNotes", "GetNoteText"});
    const std::vector<std::string> order = {"Get", "GetComponentVertices", "GetComponents", "GetNoteText", "GetNotes",
                                            "\xc3\xa9tat"};
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], h.GetMethodName(i)) << i;
    EXPECT_EQ(nullptr, h.GetMethodName(order.size()));
    EXPECT_EQ(nullptr, h.GetMethodName(static_cast<size_t>(-1)));
    // The name pointer stays the handle's own.
    EXPECT_EQ(h.GetMethodName(2), h.GetMethodName(2));

    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {{"GetNotes", true},  {"getnotes", false}, {"GetNotes ", false}, {"GetNote", false},
                          {" GetNotes", false}, {"", false},        {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.found, h.CreateCall(c.name) != nullptr) << (c.name ? c.name : "(null)");
}

TEST(ZyqmodRegistry, NameRegisteredTwiceIsRefused)
{
    EXPECT_THROW(TestHandle({"GetNotes", "GetBodies", "GetNotes"}), std::logic_error);
}

TEST(ZyqmodCall, FreshCallHasNoResult)
{
    TestHandle h({"Echo"});
    auto call = h.CreateCall("Echo");
    ASSERT_TRUE(call);
    EXPECT_EQ("method not invoked", ErrorOf(*call));
    // Asked again, the same text.
    EXPECT_EQ("method not invoked", ErrorOf(*call));
}

TEST(ZyqmodCall, FailuresBecomeTheCallsText)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"method error", "the method's own text"},
        // Another plug-in's error is just a standard exception here.
        {"other plug-in's error", "unexpected error: foreign"},
        {"out of range", "unexpected error: index 7"},
        {"int", "unexpected error"},
        {"unfinished", "unexpected error: method left its result unfinished"},
    };
    TestHandle h({"Echo"});
    auto call = h.CreateCall("Echo");
    for (const Case& c : cases) {
        const auto args = ArgsBuffer(c.text);
        call->Invoke(args.data(), args.size());
        EXPECT_EQ(c.error, ErrorOf(*call)) << c.text;
        // A following valid invoke leaves no error behind.
        const auto ok = ArgsBuffer("fine");
        call->Invoke(ok.data(), ok.size());
        EXPECT_EQ("fine", ResultText(*call)) << c.text;
    }
}

TEST(ZyqmodCall, EachInvokeReplacesTheResult)
{
    TestHandle h({"Echo"});
    auto call = h.CreateCall("Echo");
    const auto longer = ArgsBuffer(std::string(3000, 'x'));
    call->Invoke(longer.data(), longer.size());
    EXPECT_EQ(std::string(3000, 'x'), ResultText(*call));
    const size_t longSize = call->GetResultSize();
    const auto shorter = ArgsBuffer("ab");
    call->Invoke(shorter.data(), shorter.size());
    EXPECT_EQ("ab", ResultText(*call));
    EXPECT_LT(call->GetResultSize(), longSize);
    // The host may reuse its argument buffer: the result does not point into it.
    auto reused = ArgsBuffer("cd");
    call->Invoke(reused.data(), reused.size());
    std::fill(reused.begin(), reused.end(), 0);
    EXPECT_EQ("cd", ResultText(*call));
}

TEST(ZyqmodCall, CallsOutliveTheirHandle)
{
    auto h = std::make_unique<TestHandle>(std::vector<const char*>{"Echo"});
    auto call = h->CreateCall("Echo");
    h.reset();
    const auto args = ArgsBuffer("after");
    call->Invoke(args.data(), args.size());
    EXPECT_EQ("after", ResultText(*call));
}

// Buffers the argument check must refuse or accept, around one valid buffer.
TEST(ZyqmodVerify, ArgumentBuffers)
{
    const auto valid = ArgsBuffer("t");
    auto with = [&](size_t at, uint32_t value) {
        auto b = valid;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    std::vector<Case> cases = {
        {"valid", valid, true},
        {"empty", {}, false},
        {"11 bytes", std::vector<uint8_t>(valid.begin(), valid.begin() + 11), false},
        {"12 bytes, root offset 0", std::vector<uint8_t>(12, 0), false},
        {"root offset 2^31", with(0, 0x80000000u), false},
        {"root offset past the end", with(0, static_cast<uint32_t>(valid.size())), false},
        {"truncated", std::vector<uint8_t>(valid.begin(), valid.end() - 4), false},
        {"required field missing", ArgsBuffer("t", 0, false), false},
        {"nesting within the limit", ArgsBuffer("t", 60), true},
        {"nesting past the limit", ArgsBuffer("t", 70), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ok, zyqmod::VerifyArguments<zyqmodtest::Args>(c.bytes.data(), c.bytes.size())) << c.what;

    // The same buffer with k bytes put in after its root offset: every inner
    // offset still holds, only the alignment changes.
    auto shifted = [&](size_t k) {
        std::vector<uint8_t> b(valid.begin(), valid.begin() + 4);
        b.insert(b.end(), k, 0);
        b.insert(b.end(), valid.begin() + 4, valid.end());
        uint32_t root;
        std::memcpy(&root, b.data(), 4);
        root += static_cast<uint32_t>(k);
        std::memcpy(b.data(), &root, 4);
        return b;
    };
    const auto aligned = shifted(8), misaligned = shifted(1);
    EXPECT_TRUE(zyqmod::VerifyArguments<zyqmodtest::Args>(aligned.data(), aligned.size()));
    EXPECT_FALSE(zyqmod::VerifyArguments<zyqmodtest::Args>(misaligned.data(), misaligned.size()));

    // Refused before anything is read: no data, or a size past the library's limit.
    EXPECT_FALSE(zyqmod::CheckArgumentBytes(nullptr, valid.size()));
    EXPECT_FALSE(zyqmod::VerifyArguments<zyqmodtest::Args>(nullptr, 100));
    EXPECT_FALSE(zyqmod::VerifyArguments<zyqmodtest::Args>(valid.data(), FLATBUFFERS_MAX_BUFFER_SIZE));
    EXPECT_FALSE(zyqmod::VerifyArguments<zyqmodtest::Args>(valid.data(), static_cast<size_t>(-1)));
}

TEST(ZyqmodPending, ChecksItsArgumentsThenRefuses)
{
    const auto valid = ArgsBuffer("t");
    struct Case {
        const char* what;
        std::unique_ptr<TestMethod> method;
        const uint8_t* data;
        size_t size;
        const char* error;
    };
    using Typed = zyqmod::PendingMethod<TestTag, zyqmodtest::Args>;
    using None = zyqmod::PendingMethod<TestTag, zyqmod::NoArguments>;
    using Bytes = zyqmod::PendingMethod<TestTag, zyqmod::UnwrittenTable>;
    const uint8_t zeros[12] = {};
    Case cases[] = {
        {"table, valid", std::make_unique<Typed>(), valid.data(), valid.size(), "not available"},
        {"table, empty", std::make_unique<Typed>(), nullptr, 0, "invalid arguments"},
        {"no arguments, null", std::make_unique<None>(), nullptr, 0, "not available"},
        {"no arguments, zeros", std::make_unique<None>(), zeros, sizeof zeros, "not available"},
        {"unwritten table, valid", std::make_unique<Bytes>(), valid.data(), valid.size(), "not available"},
        {"unwritten table, root 0", std::make_unique<Bytes>(), zeros, sizeof zeros, "invalid arguments"},
        {"unwritten table, null with a size", std::make_unique<Bytes>(), nullptr, 64, "invalid arguments"},
    };
    for (Case& c : cases) {
        zyqmod::MethodCallOf<TestTag> call(std::move(c.method));
        call.Invoke(c.data, c.size);
        EXPECT_EQ(c.error, ErrorOf(call)) << c.what;
    }
}

}  // namespace
