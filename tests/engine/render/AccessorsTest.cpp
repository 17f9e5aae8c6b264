/*
 * Builds small glTF models in memory and checks how their accessors are read as four-component
 * vectors. AccessorFile appends raw numbers to one buffer and returns indices, which a test passes
 * on from views to accessors and from there to Read. Views have to exist before the accessors that
 * name them. The cases centre on the difference between an element and a column, as a matrix is
 * one element but is read as several vectors.
 */
#include "engine/render/gltf/Accessors.h"

#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace engine::gltf {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

/// A file of accessors whose numbers all lie in one buffer.
class AccessorFile {
public:
    AccessorFile() { _file.buffers.emplace_back(); }

    // The numbers are copied byte for byte to the end of the buffer, and the offset is taken
    // before it grows, so earlier views stay valid. No padding is put between views: floats that
    // follow a single index byte begin at byte 1.
    template <class T>
    int AddView(const std::vector<T>& numbers) {
        std::vector<unsigned char>& bytes = _file.buffers[0].data;
        tinygltf::BufferView& view = _file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = numbers.size() * sizeof(T);
        bytes.resize(bytes.size() + view.byteLength);
        std::memcpy(bytes.data() + view.byteOffset, numbers.data(), view.byteLength);
        return static_cast<int>(_file.bufferViews.size()) - 1;
    }

    /// Numbers of `type`, from `view` or all zero without it.
    int AddAccessor(int type, int componentType, std::size_t count, std::optional<int> view) {
        tinygltf::Accessor& accessor = _file.accessors.emplace_back();
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = count;
        // tinygltf marks an accessor without a view by -1, and its numbers then count as zero.
        accessor.bufferView = view.value_or(-1);
        return static_cast<int>(_file.accessors.size()) - 1;
    }

    /// Floats of `type`, as `AddAccessor` makes them, of which those at `places` are replaced by `changes`.
    int AddSparse(int type, std::size_t count, std::optional<int> view, const std::vector<std::uint8_t>& places,
                  const std::vector<float>& changes) {
        const int index = AddAccessor(type, TINYGLTF_COMPONENT_TYPE_FLOAT, count, view);
        // This reference survives the calls to AddView below, because they add views and bytes but
        // no accessors.
        tinygltf::Accessor& accessor = _file.accessors.back();
        accessor.sparse.isSparse = true;
        accessor.sparse.count = static_cast<int>(places.size());
        accessor.sparse.indices = {.byteOffset = 0, .bufferView = AddView(places), .componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE};
        accessor.sparse.values = {.bufferView = AddView(changes), .byteOffset = 0};
        return index;
    }

    // Each vector adds four numbers, so a 4 by 4 matrix gives 16, column after column.
    std::vector<float> Read(int accessor) const {
        std::vector<float> numbers;
        for (const Vec4& value : ReadAccessor(_file, accessor)) numbers.insert(numbers.end(), {value.x, value.y, value.z, value.w});
        return numbers;
    }

private:
    tinygltf::Model _file;
};

TEST(GltfAccessors, ASparseChangeReplacesItsWholeElement) {
    AccessorFile file;
    const int points = file.AddSparse(TINYGLTF_TYPE_VEC3, 3, std::nullopt, {2}, {1, 2, 3});
    const std::vector<float> identities{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::vector<float> matrix{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Index 1 stands for the whole second matrix. Taken for a column, it would change only part of
    // the first one.
    const int matrices = file.AddSparse(TINYGLTF_TYPE_MAT4, 2, file.AddView(identities), {1}, matrix);

    // Missing fourth components read as 1, whether the element was changed or not.
    EXPECT_THAT(file.Read(points), ElementsAreArray({0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, 1}));
    // The first matrix must stay an identity, and the second must be replaced in all its 16
    // numbers.
    std::vector<float> changedSecond(identities.begin(), identities.begin() + 16);
    changedSecond.insert(changedSecond.end(), matrix.begin(), matrix.end());
    EXPECT_THAT(file.Read(matrices), ElementsAreArray(changedSecond));
}

TEST(GltfAccessors, AMatrixGivesEachColumnWithoutThePaddingThatAlignsIt) {
    AccessorFile file;
    // Each column of three shorts is padded to eight bytes.
    const int matrix = file.AddAccessor(TINYGLTF_TYPE_MAT3, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 1,
                                        file.AddView(std::vector<std::uint16_t>{1, 2, 3, 0xffff, 4, 5, 6, 0xffff, 7, 8, 9, 0xffff}));
    // The padding would show up as 65535 if it were read. The fourth component is the 1 that fills
    // up a column of three.
    EXPECT_THAT(file.Read(matrix), ElementsAreArray({1, 2, 3, 1, 4, 5, 6, 1, 7, 8, 9, 1}));
}

TEST(GltfAccessors, ASparseIndexMustNameAnElementNotAColumn) {
    AccessorFile file;
    // Two matrices are eight columns, and column 7 is no element of theirs.
    const int matrices = file.AddSparse(TINYGLTF_TYPE_MAT4, 2, std::nullopt, {7}, std::vector<float>(16, 1));
    // The index is checked only when the accessor is read. A check against the eight columns would
    // let 7 pass, but with two matrices only 0 and 1 are valid.
    EXPECT_THAT([&] { file.Read(matrices); }, testing::ThrowsMessage<DataError>(HasSubstr("a sparse index is out of range")));
}

} // namespace
} // namespace engine::gltf
