// The save records as the class library's own serialiser sees them: the same class names,
// members, namespaces and enumerations as the game writes. Built as "Assembly-CSharp" so the
// library name in the streams matches.
//
//   mono Assembly-CSharp.exe write <folder>   writes the sample records as the three save files
//   mono Assembly-CSharp.exe read <folder>    reads the three save files and prints them
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable] public enum GoodTypes { Bread = 0, Jam = 1, Honey = 2, Salad = 3, Eggs = 4, Milk = 5 }
[Serializable] public enum BreadTypes { Bread = 0, Toast = 1, Croissant = 2 }
[Serializable] public enum JamFruitTypes { Apple = 0, Mango = 1, Blackberry = 2, Strawberry = 3 }
[Serializable] public enum HoneyTypes { Honey = 0 }
[Serializable] public enum SaladTypes { Cucumber = 0, Lettuce = 1, Onion = 2, Tomato = 3, Paprika = 4, None = 5 }
[Serializable] public enum EggTypes { None = 0, BrownEgg = 1, SpottedEgg = 2, WhiteEgg = 3 }
[Serializable] public enum MilkTypes { Chocolate = 0, Strawberry = 1, Pure = 2 }
[Serializable] public enum CollectibleType { Weathervane, Scarecrow, SmallWindmill, SunflowerField, WishingWell, FarmSign, PartyFlags, Rooster }
[Serializable] public enum AnimalType { Quazo, Bear, Cat, Cow, Dog, Elephant, Hippo, Monkey, Pig, Raccoon, LittleBear, LittleCat, LittleCow, LittleDog, LittleElephant, LittleHippo, LittleMonkey, LittlePig, LittleRaccoon }
[Serializable] public enum CustomerState { Idle, WalkingIn, Requesting, Reacting, Waiting, WalkingOut }
[Serializable] public enum PathType { Left, Center, Right }

[Serializable] public class GoodData { public int level; public GoodTypes goodType; }
[Serializable] public class BreadData : GoodData { public BreadTypes breadType; public BreadData() { goodType = GoodTypes.Bread; } }
[Serializable] public class JamData : GoodData { public JamFruitTypes fruitType; public JamData() { goodType = GoodTypes.Jam; } }
[Serializable] public class HoneyData : GoodData { public HoneyTypes honeyTypes; public HoneyData() { goodType = GoodTypes.Honey; } }
[Serializable] public class SaladData : GoodData { public SaladTypes saladType; public SaladTypes mixType; public SaladData() { goodType = GoodTypes.Salad; } }
[Serializable] public class EggData : GoodData { public EggTypes[] eggCollected = new EggTypes[4]; public EggData() { goodType = GoodTypes.Eggs; } }
[Serializable] public class MilkData : GoodData { public MilkTypes milkType = MilkTypes.Pure; public MilkData() { goodType = GoodTypes.Milk; } }
[Serializable] public class GoodDataContainer { public List<GoodData> goods = new List<GoodData>(); }
[Serializable] public class CollectibleData { public CollectibleType collectibleType; public bool exposedInFarm; public bool collected; }
[Serializable] public class CustomerAnimalData {
  public AnimalType animalType;
  [NonSerialized] public object area;
  public CustomerState customerState;
  public PathType path;
  public int numberOfRequestedGoods;
  public int remainingItems;
  public GoodTypes requestedGood;
  public bool specialAnimal;
  public List<GoodData> goods = new List<GoodData>();
}

namespace Storage {
  [Serializable] public class InventoryData { public List<GoodDataContainer> listOfAllGoods = new List<GoodDataContainer>(); }
  [Serializable] public class CollectionData { public List<CollectibleData> listCollectibles = new List<CollectibleData>(); }
  [Serializable] public class CustomersData { public List<CustomerAnimalData> animalData = new List<CustomerAnimalData>(); }
}

public static class SavePeer {
  // The same sample the game's test builds.
  static List<GoodData> EveryLine() {
    var eggs = new EggData { level = 2 };
    eggs.eggCollected = new[] { EggTypes.WhiteEgg, EggTypes.None, EggTypes.SpottedEgg, EggTypes.BrownEgg };
    return new List<GoodData> {
      new BreadData { level = 3, breadType = BreadTypes.Croissant },
      new JamData { level = 4, fruitType = JamFruitTypes.Strawberry },
      new HoneyData { level = 2, honeyTypes = HoneyTypes.Honey },
      new SaladData { level = 1, saladType = SaladTypes.Tomato, mixType = SaladTypes.Onion },
      eggs,
      new MilkData { level = 0, milkType = MilkTypes.Chocolate },
    };
  }

  static Storage.InventoryData SampleInventory() {
    var inventory = new Storage.InventoryData();
    for (int i = 0; i < 6; ++i) inventory.listOfAllGoods.Add(new GoodDataContainer());
    foreach (var good in EveryLine()) inventory.listOfAllGoods[(int)good.goodType].goods.Add(good);
    inventory.listOfAllGoods[0].goods.Add(new BreadData { level = 1, breadType = BreadTypes.Toast });
    return inventory;
  }

  static Storage.CollectionData SampleCollection() {
    var collection = new Storage.CollectionData();
    for (int i = 0; i < 8; ++i) {
      collection.listCollectibles.Add(new CollectibleData {
        collectibleType = (CollectibleType)i, collected = i % 3 != 1, exposedInFarm = i % 3 == 0 });
    }
    return collection;
  }

  static Storage.CustomersData SampleCustomers() {
    var customers = new Storage.CustomersData();
    customers.animalData.Add(new CustomerAnimalData {
      animalType = AnimalType.Cow, customerState = CustomerState.Waiting, path = PathType.Center,
      numberOfRequestedGoods = 3, remainingItems = 2, requestedGood = GoodTypes.Honey, specialAnimal = true,
      goods = EveryLine() });
    customers.animalData.Add(new CustomerAnimalData {
      animalType = AnimalType.LittlePig, customerState = CustomerState.WalkingIn, path = PathType.Right,
      numberOfRequestedGoods = 1, remainingItems = 1, requestedGood = GoodTypes.Eggs, specialAnimal = false });
    return customers;
  }

  static int B(bool value) { return value ? 1 : 0; }

  static void Dump(StringBuilder o, string indent, GoodData g) {
    o.Append(indent).Append(g.GetType().Name).Append(" level=").Append(g.level).Append(" goodType=").Append((int)g.goodType);
    if (g is BreadData) o.Append(" breadType=").Append((int)((BreadData)g).breadType);
    if (g is JamData) o.Append(" fruitType=").Append((int)((JamData)g).fruitType);
    if (g is HoneyData) o.Append(" honeyTypes=").Append((int)((HoneyData)g).honeyTypes);
    if (g is SaladData) o.Append(" saladType=").Append((int)((SaladData)g).saladType).Append(" mixType=").Append((int)((SaladData)g).mixType);
    if (g is EggData) {
      o.Append(" eggCollected=");
      foreach (var egg in ((EggData)g).eggCollected) o.Append((int)egg).Append(',');
    }
    if (g is MilkData) o.Append(" milkType=").Append((int)((MilkData)g).milkType);
    o.Append('\n');
  }

  static string Dump(Storage.InventoryData inventory, Storage.CollectionData collection, Storage.CustomersData customers) {
    var o = new StringBuilder();
    o.Append("InventoryData\n");
    for (int i = 0; i < inventory.listOfAllGoods.Count; ++i) {
      o.Append(" container ").Append(i).Append('\n');
      foreach (var good in inventory.listOfAllGoods[i].goods) Dump(o, "  ", good);
    }
    o.Append("CollectionData\n");
    foreach (var c in collection.listCollectibles) {
      o.Append(" CollectibleData collectibleType=").Append((int)c.collectibleType).Append(" exposedInFarm=")
          .Append(B(c.exposedInFarm)).Append(" collected=").Append(B(c.collected)).Append('\n');
    }
    o.Append("CustomersData\n");
    foreach (var a in customers.animalData) {
      o.Append(" CustomerAnimalData animalType=").Append((int)a.animalType).Append(" customerState=").Append((int)a.customerState)
          .Append(" path=").Append((int)a.path).Append(" numberOfRequestedGoods=").Append(a.numberOfRequestedGoods)
          .Append(" remainingItems=").Append(a.remainingItems).Append(" requestedGood=").Append((int)a.requestedGood)
          .Append(" specialAnimal=").Append(B(a.specialAnimal)).Append('\n');
      foreach (var good in a.goods) Dump(o, "  ", good);
    }
    return o.ToString();
  }

  static void Write(string path, object root) {
    using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, root);
  }

  static T Read<T>(string path) {
    using (var stream = File.OpenRead(path)) return (T)new BinaryFormatter().Deserialize(stream);
  }

  public static int Main(string[] args) {
    if (args.Length != 2) {
      Console.Error.WriteLine("usage: write|read <folder>");
      return 2;
    }
    string folder = args[1];
    if (args[0] == "write") {
      Write(Path.Combine(folder, "inventory.binary"), SampleInventory());
      Write(Path.Combine(folder, "collection.binary"), SampleCollection());
      Write(Path.Combine(folder, "customers.binary"), SampleCustomers());
      return 0;
    }
    if (args[0] == "read") {
      Console.Write(Dump(Read<Storage.InventoryData>(Path.Combine(folder, "inventory.binary")),
                         Read<Storage.CollectionData>(Path.Combine(folder, "collection.binary")),
                         Read<Storage.CustomersData>(Path.Combine(folder, "customers.binary"))));
      return 0;
    }
    Console.Error.WriteLine("unknown mode " + args[0]);
    return 2;
  }
}
