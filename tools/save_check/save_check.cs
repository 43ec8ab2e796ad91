// Reads and writes the game's save file with the class library's own binary formatter, as an
// independent check of our MS-NRBF writer and reader. Not part of the build:
//
//   mcs -out:save_check.exe save_check.cs && mono save_check.exe print SAVE
//   mono save_check.exe rewrite SAVE OUT      (the entries in reverse, the members in another order)
//   mono save_check.exe sample OUT            (a small save of its own, entries out of key order)
//
// The types mirror the names our writer puts in the stream. Their fields are declared in another
// order than ours on purpose, so that a file written here lists every member in another order.
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SaveData {
  public Fallwise.LevelMap progress;
  public bool[] worldsUnlocked;
  public int resumeLevel;
  public int resumeWorld;
}

[Serializable]
public struct LevelKey {
  public int level;
  public int world;
}

[Serializable]
public class LevelRecord {
  public bool completed;
  public int stars;
  public int bestMoves;
  public bool unlocked;
}

namespace Fallwise {
[Serializable]
public class LevelMap {
  public LevelPair[] KeyValuePairs;
  public int HashSize;
  public LevelKeyComparer Comparer;
  public int Version;
}

[Serializable]
public class LevelKeyComparer {}

[Serializable]
public class LevelPair {
  public LevelRecord value;
  public LevelKey key;
}
}

/// Maps the stream's names to the types above and back: the save types live in the game's library,
/// the map's own types in the system library, as our writer has them.
class SaveBinder : SerializationBinder {
  const string GameLibrary = "Fallwise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  public override Type BindToType(string assemblyName, string typeName) {
    Type type = Assembly.GetExecutingAssembly().GetType(typeName);
    if (type == null) throw new SerializationException("not a save type: " + typeName + " in " + assemblyName);
    return type;
  }

  public override void BindToName(Type type, out string assemblyName, out string typeName) {
    typeName = type.FullName;
    assemblyName = type.Namespace == "Fallwise" ? typeof(object).Assembly.FullName : GameLibrary;
  }
}

static class SaveCheck {
  static BinaryFormatter Formatter() {
    return new BinaryFormatter { Binder = new SaveBinder() };
  }

  static SaveData Read(string path) {
    using (FileStream stream = File.OpenRead(path)) return (SaveData)Formatter().Deserialize(stream);
  }

  static void Print(SaveData save) {
    Console.WriteLine("resume {0} {1}", save.resumeWorld, save.resumeLevel);
    Console.WriteLine("worlds {0}", string.Join(" ", Array.ConvertAll(save.worldsUnlocked, w => w ? "1" : "0")));
    Console.WriteLine("map version {0} hash size {1}", save.progress.Version, save.progress.HashSize);
    foreach (Fallwise.LevelPair pair in save.progress.KeyValuePairs) {
      LevelRecord r = pair.value;
      Console.WriteLine("level {0} {1}: unlocked {2} best {3} stars {4} completed {5}", pair.key.world, pair.key.level,
                        r.unlocked, r.bestMoves, r.stars, r.completed);
    }
  }

  static LevelRecord Record(bool unlocked, int best, int stars, bool completed) {
    return new LevelRecord { unlocked = unlocked, bestMoves = best, stars = stars, completed = completed };
  }

  static Fallwise.LevelPair Pair(int world, int level, LevelRecord record) {
    return new Fallwise.LevelPair { key = new LevelKey { world = world, level = level }, value = record };
  }

  /// Two worlds of two levels, some played; the entries from the last key to the first.
  static SaveData Sample() {
    var pairs = new[] {
      Pair(1, 9999, Record(false, -1, 0, false)), Pair(1, 1, Record(false, -1, 0, false)),
      Pair(1, 0, Record(true, 7, 3, true)), Pair(0, 9999, Record(false, -1, 0, true)),
      Pair(0, 1, Record(true, 12, 2, true)), Pair(0, 0, Record(true, 4, 4, true)),
    };
    var map = new Fallwise.LevelMap { Version = 6, Comparer = new Fallwise.LevelKeyComparer(), HashSize = 7,
                                      KeyValuePairs = pairs };
    return new SaveData { resumeWorld = 1, resumeLevel = 1, worldsUnlocked = new[] { true, true }, progress = map };
  }

  static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "sample") {
      using (FileStream stream = File.Create(args[1])) Formatter().Serialize(stream, Sample());
      Print(Read(args[1]));
      return 0;
    }
    if (args.Length == 2 && args[0] == "print") {
      Print(Read(args[1]));
      return 0;
    }
    if (args.Length == 3 && args[0] == "rewrite") {
      SaveData save = Read(args[1]);
      Array.Reverse(save.progress.KeyValuePairs);
      using (FileStream stream = File.Create(args[2])) Formatter().Serialize(stream, save);
      Print(Read(args[2]));
      return 0;
    }
    Console.Error.WriteLine("usage: save_check.exe print SAVE | rewrite SAVE OUT | sample OUT");
    return 2;
  }
}
