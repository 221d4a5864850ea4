/*
 * Checks the conversion between the client's Values and COM's VARIANTs, in both directions,
 * without a COM server. DispatchArguments::From turns a list of Values into the array a dispatch
 * call takes, and TakeResult turns a returned VARIANT back into a Value. Both use a
 * ComObjectTable, which holds a reference to each object while callers keep only an ObjectRef.
 * CountedObject makes the reference counts visible, so the tests can follow who owns what as
 * scopes end.
 */
#include <windows.h>

#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/com_object_table.h"
#include "platform/windows/com_variant.h"

namespace {

using brennik::platform::ComObjectTable;
using brennik::platform::DispatchArguments;
using brennik::platform::ObjectRef;
using brennik::platform::TakeResult;
using brennik::platform::Value;

// COM interfaces have no virtual destructor; this one lives on the test's stack.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// An object that only counts its references.
class CountedObject final : public IDispatch {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *out = static_cast<IDispatch*>(this);
            // A pointer handed out by QueryInterface carries a reference of its own, which the
            // receiver must release.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Reaching 0 does not delete the object, because it is a local of the test.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // Starts at 1 for the test itself, so a correct run ends at 1 again.
    ULONG references = 1;
};

#pragma GCC diagnostic pop

// A dispatch call takes its arguments in reverse: natural[0], the path, ends up in v[3], and
// natural[3], the empty value, in v[0].
TEST(DispatchArguments, StandLastFirstWithTheirVariantTypes) {
    ComObjectTable objects;
    const std::vector<Value> natural{u"C:\\a b\\予算.xls", std::int32_t{1}, true, std::monostate{}};
    auto converted = DispatchArguments::From(natural, objects);
    ASSERT_TRUE(converted);
    DispatchArguments list = std::move(converted).value();
    ASSERT_EQ(list.count(), 4u);
    const VARIANT* v = list.data();
    EXPECT_EQ(v[0].vt, VT_ERROR);
    // An error variant with this code is how Automation marks an optional argument as left out.
    EXPECT_EQ(v[0].scode, DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(v[1].vt, VT_BOOL);
    EXPECT_EQ(v[1].boolVal, VARIANT_TRUE);
    EXPECT_EQ(v[2].vt, VT_I4);
    EXPECT_EQ(v[2].lVal, 1);
    ASSERT_EQ(v[3].vt, VT_BSTR);
    // A BSTR carries its length, so the text is read by that length and not up to a terminator.
    EXPECT_EQ(std::wstring(v[3].bstrVal, SysStringLen(v[3].bstrVal)), L"C:\\a b\\予算.xls");
}

TEST(DispatchArguments, HoldAnObjectArgumentForTheCallOnly) {
    CountedObject object;
    {
        ComObjectTable objects;
        // The table takes over a reference instead of adding one, so it is added here first: the
        // count is now 2.
        object.AddRef();  // the table's reference
        const ObjectRef reference = objects.Add(&object, u"");
        {
            auto converted = DispatchArguments::From({reference}, objects);
            ASSERT_TRUE(converted);
            DispatchArguments list = std::move(converted).value();
            EXPECT_EQ(list.data()[0].vt, VT_DISPATCH);
            EXPECT_EQ(list.data()[0].pdispVal, &object);
            // One for the test, one for the table and one for the argument list. The last goes
            // with the list at the end of the block, leaving 2.
            EXPECT_EQ(object.references, 3u);
        }
        EXPECT_EQ(object.references, 2u);
    }
    EXPECT_EQ(object.references, 1u) << "the table released what it held when it went";
}

TEST(DispatchArguments, RefuseAReleasedObject) {
    ComObjectTable objects;
    // The table is empty, so 42 refers to nothing. The conversion must fail here, before a call
    // could be made with a bad pointer.
    const auto converted = DispatchArguments::From({ObjectRef{42}}, objects);
    ASSERT_FALSE(converted);
    EXPECT_EQ(converted.status().message(), u"解放済みのオブジェクトが引数に渡されました");
}

// Sets the type alone; the caller fills in the matching member of the union.
VARIANT Make(VARTYPE type) {
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    return v;
}

TEST(TakeResult, GivesBackWhatAValueCanHold) {
    ComObjectTable objects;
    VARIANT empty = Make(VT_EMPTY);
    EXPECT_EQ(TakeResult(empty, objects), Value{});
    VARIANT flag = Make(VT_BOOL);
    flag.boolVal = VARIANT_TRUE;
    EXPECT_EQ(TakeResult(flag, objects), Value{true});
    // A 16-bit result is widened with its sign: -5 stays -5.
    VARIANT small = Make(VT_I2);
    small.iVal = -5;
    EXPECT_EQ(TakeResult(small, objects), Value{std::int32_t{-5}});
    VARIANT exitCode = Make(VT_I4);
    exitCode.lVal = 3;
    EXPECT_EQ(TakeResult(exitCode, objects), Value{std::int32_t{3}});
    VARIANT text = Make(VT_BSTR);
    text.bstrVal = SysAllocString(L"ブック1");
    EXPECT_EQ(TakeResult(text, objects), Value{std::u16string(u"ブック1")});
    // Clearing the variant frees its string, so the test must not free it again.
    EXPECT_EQ(text.vt, VT_EMPTY) << "the result is taken over and cleared";
}

TEST(TakeResult, GivesNothingForWhatAValueCannotHold) {
    ComObjectTable objects;
    VARIANT tooLarge = Make(VT_UI4);
    // 4294967295 does not fit in a signed 32-bit Value. The result is empty, not a wrapped -1.
    tooLarge.ulVal = 0xFFFFFFFFu;
    EXPECT_EQ(TakeResult(tooLarge, objects), Value{});
    VARIANT fraction = Make(VT_R8);
    // A fraction is given up as well, not rounded to 2 or 3.
    fraction.dblVal = 2.5;
    EXPECT_EQ(TakeResult(fraction, objects), Value{});
    VARIANT noObject = Make(VT_DISPATCH);
    EXPECT_EQ(TakeResult(noObject, objects), Value{});
    // A result without an object must not leave an entry in the table.
    EXPECT_EQ(objects.size(), 0u);
}

TEST(TakeResult, MakesAReturnedObjectANewReference) {
    CountedObject object;
    {
        ComObjectTable objects;
        object.AddRef();  // the reference the result carries
        VARIANT returned = Make(VT_DISPATCH);
        returned.pdispVal = &object;
        const Value value = TakeResult(returned, objects);
        const auto* reference = std::get_if<ObjectRef>(&value);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(objects.Find(*reference), &object);
        // The reference the result carried has moved into the table without another being added:
        // one for the test, one for the table.
        EXPECT_EQ(object.references, 2u);
        objects.Release(*reference);
        EXPECT_EQ(object.references, 1u);
        // A released reference finds nothing, even though the object itself still exists.
        EXPECT_EQ(objects.Find(*reference), nullptr);
    }
    EXPECT_EQ(object.references, 1u);
}

}  // namespace
