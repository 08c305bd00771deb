/*
 * Exercises the round trip between a GameObject tree and its JSON form: ToJson and Save write it,
 * FromJson, Load and Resources::Load build a template from it, and Instantiate or PlaceChildren
 * turn that template into live objects. BuildTree supplies a tree that mixes nesting, inactive
 * objects, disabled components and references, and the component types above it list their saved
 * fields for the serializer. The tests compare whole JSON forms as well as single fields, then
 * cover references that leave the tree, malformed input and a save that fails. The fixture points
 * Resources at a content directory under the test engine's data path, so files must be written
 * there before they are loaded by name.
 */
#include "engine/core/TemplateFile.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SavedComponents.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Serves mainly as a target for references; its count tells one instance from another.
class Marker : public Component {
public:
    int count = 0;
    static void DeclareSavedFields(SavedFieldList<Marker>& fields) { fields.Add("count", &Marker::count); }
};

// Carries one field for each kind of value these tests save: scalars, text, vector, rotation,
// colour, lists, and references to an object, a component, a transform and a list of components.
class Everything : public MonoBehaviour {
public:
    bool flag = false;
    int number = 0;
    float amount = 0.0f;
    std::string label;
    Vector3 offset{0.0f};
    Quaternion turn = QuaternionUtil::identity();
    Color tint = Color::white();
    std::vector<int> ids;
    std::vector<std::string> words;
    Ref<GameObject> target;
    Ref<Marker> marker;
    Ref<Transform> place;
    std::vector<Ref<Marker>> markers;

    // The strings become the keys under "fields" in the JSON form; MalformedFormsBuildNothing
    // reaches "number" and "offset" by these names, so renaming one means changing that test too.
    static void DeclareSavedFields(SavedFieldList<Everything>& fields) {
        fields.Add("flag", &Everything::flag).Add("number", &Everything::number).Add("amount", &Everything::amount);
        fields.Add("label", &Everything::label).Add("offset", &Everything::offset).Add("turn", &Everything::turn);
        fields.Add("tint", &Everything::tint).Add("ids", &Everything::ids).Add("words", &Everything::words);
        fields.Add("target", &Everything::target).Add("marker", &Everything::marker).Add("place", &Everything::place);
        fields.Add("markers", &Everything::markers);
    }
};

// Remembers what its reference pointed at when it woke.
class Waker : public MonoBehaviour {
public:
    Ref<Marker> marker;
    // Stays -1 if Awake never ran and becomes -2 if it ran with an empty reference, so a failure
    // tells a missing wake from one that came too early.
    int seenCount = -1;
    void Awake() override { seenCount = marker ? marker->count : -2; }
    static void DeclareSavedFields(SavedFieldList<Waker>& fields) { fields.Add("marker", &Waker::marker); }
};

// Registration happens while this constant is initialised, before any test body runs. The && chain
// stops at the first Register that returns false.
const bool kRegistered = SavedComponents::Register<Marker>("Marker") &&
                         SavedComponents::Register<Everything>("Everything") &&
                         SavedComponents::Register<Waker>("Waker");

// root (Everything) -> a (Marker, inactive, layer 3, tag) -> a1 (Marker); root -> b
void BuildTree(GameObject& root, GameObject* outside) {
    // Siblings are created in order, so a is child 0 of the root and b is child 1; the malformed
    // cases index the JSON children by these positions.
    GameObject* a = GameObject::Create("a", root.transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root.transform());
    a->layer = 3;
    a->tag = "Builded";
    a->transform()->SetLocalPosition({0.5f, 1.2f, -1.0f});
    a->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    a1->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    a->AddComponent<Marker>()->count = 7;
    Marker* inner = a1->AddComponent<Marker>();
    inner->count = 8;
    // Added after the children exist, because its references below need b, a's transform and a1's
    // Marker.
    auto* all = root.AddComponent<Everything>();
    all->flag = true;
    all->number = -12;
    all->amount = 0.1f;
    // Non-ASCII text and embedded quotes make the label depend on correct encoding and escaping in
    // the JSON.
    all->label = "字 \"quoted\"";
    all->offset = {1.25f, 0.0f, -3.5f};
    all->turn = QuaternionUtil::Euler(10.0f, 20.0f, 30.0f);
    all->tint = Color(0.5f, 0.25f, 1.0f, 0.75f);
    all->ids = {3001, 3020};
    all->words = {"x", ""};
    all->target = b;
    all->marker = inner;
    all->place = a->transform();
    // The null entry must keep its place: the loaded list is expected to have two elements, the
    // second one empty.
    all->markers = {inner, nullptr};
    // The component is disabled and the child deactivated only after everything is filled in; both
    // flags have to survive the round trip separately.
    all->SetEnabled(false);
    a->SetActive(false);
    // With a non-null outside, b gets a second Everything whose target is not below root, the one
    // reference in this tree that the saved form cannot resolve.
    if (outside) b->AddComponent<Everything>()->target = outside;
}

class TemplateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lies under the test engine's own data path, so engine_ must already be constructed; as a
        // member it is, before SetUp runs.
        content_ = fs::path(engine_.dataPath()) / "content";
        fs::create_directories(content_ / "Resources" / "Test");
        previous_ = Resources::contentDirectory();
        Resources::SetContentDirectory(content_.string());
    }
    // The content directory is static state of Resources, so the earlier value is put back for the
    // tests that follow.
    void TearDown() override { Resources::SetContentDirectory(previous_); }

    // Maps a Resources name to its file on disk: "Test/Saved" becomes Resources/Test/Saved.json
    // under the content directory.
    std::string FileOf(const std::string& path) const { return (content_ / "Resources" / (path + ".json")).string(); }

    engine::testing::TestEngine engine_;
    fs::path content_;
    std::string previous_;
};

TEST_F(TemplateFileTest, FileTemplateInstantiatesAsTheFactoryTree) {
    // The factory passes no outside object, so every reference in the tree can be resolved and the
    // two forms can match completely.
    Resources::RegisterTemplate("Test/Factory", [](GameObject& root) { BuildTree(root, nullptr); });
    GameObject* factory = Resources::Load<GameObject>("Test/Factory");
    ASSERT_TRUE(TemplateFile::Save(*factory, FileOf("Test/Saved")));

    GameObject* file = Resources::Load<GameObject>("Test/Saved");
    ASSERT_NE(file, nullptr);
    // The name expected here is the last part of the resource path, not a name stored by the
    // factory.
    EXPECT_EQ(file->name, "Saved");
    EXPECT_EQ(Resources::Load<GameObject>("Test/Saved"), file); // cached

    GameObject* fromFactory = Instantiate(factory);
    GameObject* fromFile = Instantiate(file);
    // The two templates were loaded under different paths, so their names are evened out first;
    // the name is part of the JSON form and would otherwise make the comparison fail.
    fromFile->name = fromFactory->name;
    // Every object, pose, flag and field matches (ids are positions in the tree, so they match too).
    EXPECT_EQ(TemplateFile::ToJson(*fromFile), TemplateFile::ToJson(*fromFactory));

    auto* all = fromFile->GetComponent<Everything>();
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->enabled());
    EXPECT_FLOAT_EQ(all->amount, 0.1f);
    EXPECT_EQ(all->label, "字 \"quoted\"");
    EXPECT_EQ(all->ids, (std::vector<int>{3001, 3020}));
    Transform* a = fromFile->transform()->Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->gameObject()->layer, 3);
    EXPECT_EQ(a->gameObject()->tag, "Builded");
    // Compared with a tolerance because the angle is recovered from a rotation, while the scale
    // below is expected back exactly.
    EXPECT_NEAR(a->localEulerAngles().y, 90.0f, 1e-4f);
    EXPECT_EQ(a->Find("a1")->localScale(), Vector3(-1.0f, 1.0f, 1.0f));
    // References point into the instance, not into the template.
    EXPECT_EQ(all->target.get(), fromFile->transform()->Find("b")->gameObject());
    EXPECT_EQ(all->place.get(), a);
    EXPECT_EQ(all->marker.get(), a->Find("a1")->GetComponent<Marker>());
    ASSERT_EQ(all->markers.size(), 2u);
    // Both fields referred to the same Marker in the source, and they must still share one object
    // after loading rather than two equal copies.
    EXPECT_EQ(all->markers[0].get(), all->marker.get());
    EXPECT_EQ(all->markers[1], nullptr);
}

TEST_F(TemplateFileTest, ReferenceOutsideTheTreeIsSavedAsNone) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    BuildTree(*root, outside);
    const Json form = TemplateFile::ToJson(*root);
    Result<GameObject*> built = TemplateFile::FromJson(form);
    ASSERT_TRUE(built) << built.Error();
    // The root carries an Everything as well, so the lookup goes through b, whose target is the
    // reference leading outside.
    auto* far = built.Value()->transform()->Find("b")->GetComponent<Everything>();
    EXPECT_EQ(far->target, nullptr);
    EXPECT_EQ(built.Value()->scene(), nullptr); // a template, outside every scene
}

TEST_F(TemplateFileTest, RectTransformsKeepTheirPlacement) {
    GameObject* root = GameObject::Create("root");
    auto* rect = GameObject::Create("panel", root->transform())->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.25f});
    rect->SetAnchorMax({1.0f, 0.75f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({-30.0f, 12.5f});
    rect->SetSizeDelta({200.0f, -40.0f});
    // The x and y repeat the anchored position set above, so z is the new value; it is checked on
    // its own below because anchoredPosition has just two axes.
    rect->SetLocalPosition({-30.0f, 12.5f, 3.0f});
    Result<GameObject*> built = TemplateFile::FromJson(TemplateFile::ToJson(*root));
    ASSERT_TRUE(built) << built.Error();
    // The cast shows that the child came back with a RectTransform as its transform, not a plain
    // Transform at the same position.
    auto* loaded = dynamic_cast<RectTransform*>(built.Value()->transform()->Find("panel"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->anchorMin(), rect->anchorMin());
    EXPECT_EQ(loaded->anchorMax(), rect->anchorMax());
    EXPECT_EQ(loaded->pivot(), rect->pivot());
    EXPECT_EQ(loaded->anchoredPosition(), rect->anchoredPosition());
    EXPECT_EQ(loaded->sizeDelta(), rect->sizeDelta());
    EXPECT_EQ(loaded->localPosition().z, 3.0f);
    EXPECT_EQ(TemplateFile::ToJson(*built.Value()), TemplateFile::ToJson(*root));
}

TEST_F(TemplateFileTest, PlacedChildrenBecomeSceneRootsWithTheirCrossReferences) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* first = GameObject::Create("first", holder->transform());
    Marker* marker = first->AddComponent<Marker>();
    marker->count = 5;
    // The Waker sits in one child and its Marker in the other, so the reference crosses between
    // two objects that become separate roots.
    GameObject::Create("second", holder->transform())->AddComponent<Waker>()->marker = marker;
    Result<GameObject*> file = TemplateFile::FromJson(TemplateFile::ToJson(*holder));
    ASSERT_TRUE(file) << file.Error();
    // The source tree is removed at once, so the scene and name checks below cannot find the
    // original objects. The marker pointer is dead from here on, which is why the later checks
    // fetch the Marker from roots[0].
    Object::DestroyImmediate(holder);

    const std::vector<GameObject*> roots = TemplateFile::PlaceChildren(*file.Value());
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "first");
    EXPECT_EQ(roots[1]->name, "second");
    const auto& sceneRoots = SceneManager::GetActiveScene()->GetRootGameObjects();
    // The placed objects must be the last two scene roots, in the same order as the returned list;
    // comparing the end of the list leaves room for roots that were there before.
    EXPECT_EQ(std::vector<GameObject*>(sceneRoots.end() - 2, sceneRoots.end()), roots);
    EXPECT_EQ(GameObject::Find("holder"), nullptr);
    auto* waker = roots[1]->GetComponent<Waker>();
    EXPECT_EQ(waker->marker.get(), roots[0]->GetComponent<Marker>()); // into the copy, not the template
    EXPECT_EQ(waker->seenCount, 5);                                   // woke with its reference set
}

TEST_F(TemplateFileTest, MalformedFormsBuildNothing) {
    GameObject* root = GameObject::Create("root");
    BuildTree(*root, nullptr);
    // Each case below copies this valid form and breaks a single thing in it, so a rejection can
    // be traced to that one change.
    const Json good = TemplateFile::ToJson(*root);
    struct Case {
        const char* what;
        Json form;
    };
    Json unknownType = good;
    // The Everything is the only component BuildTree adds to the root, so index 0 is the entry
    // whose fields the next cases alter.
    unknownType["root"]["components"][0]["type"] = "Nope";
    Json wrongKind = good;
    wrongKind["root"]["components"][0]["fields"]["number"] = "twelve";
    Json shortVector = good;
    // The offset has three components, so an array of two has the right JSON type but the wrong
    // length.
    shortVector["root"]["components"][0]["fields"]["offset"] = Json::array({1, 2});
    Json noTransform = good;
    noTransform["root"]["children"][0].erase("transform");
    Json repeatedId = good;
    // Ids are positions in the tree, so 1 already belongs to an object that comes before b, and a
    // reference to it would be ambiguous.
    repeatedId["root"]["children"][1]["id"] = 1;
    const Case cases[] = {{"unknown type", unknownType}, {"wrong kind", wrongKind},
                          {"short vector", shortVector}, {"no transform", noTransform},
                          {"repeated id", repeatedId},   {"not a template", Json{{"root", 1}}}};
    // Counted before and after the failed builds to show that no Marker from a half-built tree is
    // left behind. Both Markers of the tree sit under the inactive a, hence the true argument.
    const auto before = Object::FindObjectsOfType<Marker>(true).size();
    for (const Case& item : cases) {
        Result<GameObject*> built = TemplateFile::FromJson(item.form);
        EXPECT_FALSE(built) << item.what;
        EXPECT_FALSE(built.Error().empty()) << item.what;
    }
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), before);
}

TEST_F(TemplateFileTest, BrokenFileLogsAndLoadsNothing) {
    // The text ends right after the "root" key, so it is not complete JSON and fails at parsing,
    // before any field is looked at.
    std::ofstream(FileOf("Test/Broken")) << "{\"template\":1,\"root\":";
    EXPECT_EQ(Resources::Load<GameObject>("Test/Broken"), nullptr);
    EXPECT_TRUE(engine_.log().Contains(LogType::Error, "template Test/Broken"));
}

TEST_F(TemplateFileTest, FailedSaveKeepsTheEarlierFile) {
    GameObject* root = GameObject::Create("root");
    const std::string file = FileOf("Test/Kept");
    ASSERT_TRUE(TemplateFile::Save(*root, file));
    // A directory occupying the temporary path makes the write fail before the target is replaced,
    // which is what lets the earlier file survive.
    fs::create_directory(file + ".tmp"); // the temporary file cannot be written
    // The new name marks the second save, so reading "root" back proves the file still holds the
    // first one.
    root->name = "changed";
    EXPECT_FALSE(TemplateFile::Save(*root, file));
    // Reads the file by its path instead of going through Resources::Load, so no cached template
    // can stand in for its contents.
    Result<GameObject*> kept = TemplateFile::Load(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.Value()->name, "root");
}

} // namespace
