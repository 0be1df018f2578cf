<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Smart Game Format File</source>
        <translation>Smart Game Format ファイル</translation>
    </message>
    <message>
        <source>Neostone Record File </source>
        <translation>Neostone 棋譜ファイル </translation>
    </message>
    <message>
        <source>Same As SGF File</source>
        <translation>SGF と同じ形式のファイル</translation>
    </message>
    <message>
        <source>Man Record File</source>
        <translation>Man 棋譜ファイル</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GOS)</source>
        <translation>オンライン囲碁サービスの棋譜ファイル (GOS)</translation>
    </message>
    <message>
        <source>Record File of an Online Go Server (NGF)</source>
        <translation>オンライン囲碁サーバーの棋譜ファイル (NGF)</translation>
    </message>
    <message>
        <source>Japan Record File</source>
        <translation>日本式の棋譜ファイル</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GO)</source>
        <translation>オンライン囲碁サービスの棋譜ファイル (GO)</translation>
    </message>
    <message>
        <source>VanteloKifuStudio Index File</source>
        <translation>VanteloKifuStudio インデックスファイル</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GIB)</source>
        <translation>オンライン囲碁サービスの棋譜ファイル (GIB)</translation>
    </message>
    <message>
        <source>VanteloKifuStudio File</source>
        <translation>VanteloKifuStudio ファイル</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (BF)</source>
        <translation>オンライン囲碁サービスの棋譜ファイル (BF)</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GOM)</source>
        <translation>オンライン囲碁サービスの棋譜ファイル (GOM)</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2</source>
        <translation>%1 を読み込めません (種類: %2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>GoSet.ini has no path to be saved to</source>
        <translation>GoSet.ini の保存先のパスがありません</translation>
    </message>
    <message>
        <source>Please Visit VanteloKifuStudio Homepage And Download %1 File</source>
        <translation>VanteloKifuStudio のホームページから %1 ファイルをダウンロードしてください</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>パイプ (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイル以外</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: it is %2</source>
        <translation>%1 に書き込めません (種類: %2)</translation>
    </message>
    <message>
        <source>cannot create a file beside %1: %2</source>
        <translation>%1 と同じ場所にファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory for %2</source>
        <translation>%1 を読み込めません: %2 分のメモリが足りません</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, more than the limit of %3 (VANTO_RECORD_SIZE_LIMIT)</source>
        <translation>%1 を読み込めません: サイズが %2 で、上限の %3 を超えています (VANTO_RECORD_SIZE_LIMIT)</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>%1 を読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>%1 is too large to read</source>
        <translation>%1 は大きすぎて読み込めません</translation>
    </message>
    <message>
        <source>no writer for this record kind</source>
        <translation>この種類の棋譜は書き出せません</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>the colour depth must be 1, 4, 8 or 24 bits</source>
        <translation>色深度は 1、4、8、24 ビットのいずれかでなければなりません</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>画像が空です</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>画像が大きすぎて BMP ファイルにできません</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>SGF File</source>
        <translation>SGF ファイル</translation>
    </message>
    <message>
        <source>VLO File</source>
        <translation>VLO ファイル</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>対局情報</translation>
    </message>
    <message>
        <source>Jump to # Move</source>
        <translation>移動先の手数</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Tenuki</source>
        <translation>手抜き</translation>
    </message>
    <message>
        <source>Add Branch</source>
        <translation>分岐の追加</translation>
    </message>
    <message>
        <source>Move Numbers</source>
        <translation>手数の振り直し</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>元に戻す: %1(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>やり直し: %1(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Turn to Next Diagram</source>
        <translation>ここから次の図へ</translation>
    </message>
    <message>
        <source>Try Play</source>
        <translation>試し打ち</translation>
    </message>
    <message>
        <source>Input Letters</source>
        <translation>文字の入力</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>石の配置</translation>
    </message>
    <message>
        <source>Please try one more time, OK?</source>
        <translation>違います。もう一度やってみますか?</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Point:Black:%1,White:%2</source>
        <translation>目数:黒:%1、白:%2</translation>
    </message>
    <message>
        <source>Territory+Take:Black:%1 White:%2</source>
        <translation>地+アゲハマ:黒:%1 白:%2</translation>
    </message>
    <message>
        <source>Black Rank:%1</source>
        <translation>黒:%1</translation>
    </message>
    <message>
        <source>White Rank:%1</source>
        <translation>白:%1</translation>
    </message>
    <message>
        <source>China Rule (Point, Komi) :</source>
        <translation>中国ルール (石と地、コミ) :</translation>
    </message>
    <message>
        <source>Japan Rule (Territory, Take, Komi) :</source>
        <translation>日本ルール (地、アゲハマ、コミ) :</translation>
    </message>
    <message>
        <source>Right Area: Row: %1 Column: %2 Value: %3</source>
        <translation>右の欄: 行: %1 列: %2 値: %3</translation>
    </message>
    <message>
        <source>Left Area: Row: %1 Column: %2 Value: %3</source>
        <translation>左の欄: 行: %1 列: %2 値: %3</translation>
    </message>
    <message>
        <source>Input is no valid:</source>
        <translation>無効な入力:</translation>
    </message>
    <message>
        <source>And~ %1</source>
        <translation>および %1</translation>
    </message>
    <message>
        <source>Repeat;</source>
        <translation>以上が重複しています。</translation>
    </message>
    <message>
        <source>Repeat Input:</source>
        <translation>重複した入力:</translation>
    </message>
    <message>
        <source>No Input:</source>
        <translation>入力されていない手数:</translation>
    </message>
    <message>
        <source>Input Right</source>
        <translation>入力は正しいです</translation>
    </message>
    <message>
        <source>That preset Stone is no exist, please change your setting  </source>
        <translation>その初期配置の石はありません。設定を変更してください  </translation>
    </message>
    <message>
        <source>That previous game record stone is no exist, please change your setting  </source>
        <translation>その前の図の石はありません。設定を変更してください  </translation>
    </message>
    <message>
        <source>Node Name</source>
        <translation>ノード名</translation>
    </message>
    <message>
        <source>Figure %1</source>
        <translation>第%1図</translation>
    </message>
    <message>
        <source>Figure %1 (%2-%3)</source>
        <translation>第%1図 (%2-%3)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 is not an index file (its first line is not &quot;%2&quot;)</source>
        <translation>%1 はインデックスファイルではありません (1 行目が「%2」ではありません)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is missing (run &quot;vanto-cli library init&quot; or start Vanto once)</source>
        <translation>%1 が見つかりません (&quot;vanto-cli library init&quot; を実行するか、Vanto を一度起動してください)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 は壊れています: %2</translation>
    </message>
    <message>
        <source>%1 is no library file (no table %2)</source>
        <translation>%1 はライブラリファイルではありません (テーブル %2 がありません)</translation>
    </message>
    <message>
        <source>%1 has no directory row</source>
        <translation>%1 にディレクトリの行がありません</translation>
    </message>
    <message>
        <source>the copy of %1 is incomplete</source>
        <translation>%1 のコピーが不完全です</translation>
    </message>
    <message>
        <source>%1 index rows without their data row</source>
        <translation>データ行のないインデックス行が %1 行あります</translation>
    </message>
    <message>
        <source>%1 data rows without their index row</source>
        <translation>インデックス行のないデータ行が %1 行あります</translation>
    </message>
    <message>
        <source>%1 records whose sizes disagree</source>
        <translation>サイズが一致しない棋譜が %1 件あります</translation>
    </message>
    <message>
        <source>%1 teaching records whose sizes disagree</source>
        <translation>サイズが一致しない教材が %1 件あります</translation>
    </message>
    <message>
        <source>the game library holds no record %1</source>
        <translation>棋譜ライブラリに棋譜 %1 がありません</translation>
    </message>
    <message>
        <source>the teaching library holds no record %1</source>
        <translation>教材ライブラリに棋譜 %1 がありません</translation>
    </message>
    <message>
        <source>the game library has no directory row</source>
        <translation>棋譜ライブラリにディレクトリの行がありません</translation>
    </message>
    <message>
        <source>the teaching library has no directory row</source>
        <translation>教材ライブラリにディレクトリの行がありません</translation>
    </message>
    <message>
        <source>cannot replace %1 by %2</source>
        <translation>%1 を %2 で置き換えられません</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>cannot flush %1</source>
        <translation>%1 をディスクに書き出せません</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1 を %2 にコピーできません</translation>
    </message>
    <message>
        <source>a replacement must stay in %1</source>
        <translation>置き換えるファイルは %1 の中になければなりません</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 はすでに存在します</translation>
    </message>
    <message>
        <source>%1 is no update file (no table %2)</source>
        <translation>%1 は更新ファイルではありません (テーブル %2 がありません)</translation>
    </message>
    <message>
        <source>cannot make a temporary folder</source>
        <translation>一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>the move index cannot be written</source>
        <translation>着手の索引を書き込めません</translation>
    </message>
    <message>
        <source>a pattern stone lies off the 19-line board</source>
        <translation>パターンの石が 19 路盤の外にあります</translation>
    </message>
    <message>
        <source>Search Steps must lie between 1 and 500</source>
        <translation>検索する手数は 1 から 500 まででなければなりません</translation>
    </message>
    <message>
        <source>a move needs a colour: &quot;%1&quot;</source>
        <translation>手には色が必要です: 「%1」</translation>
    </message>
    <message>
        <source>unknown colour in &quot;%1&quot; (B, W, AB or AW)</source>
        <translation>「%1」の色が不明です (B、W、AB、AW のいずれか)</translation>
    </message>
    <message>
        <source>not a point of the 19-line board: &quot;%1&quot;</source>
        <translation>19 路盤の点ではありません: 「%1」</translation>
    </message>
    <message>
        <source>%1: not enough memory for this record</source>
        <translation>%1: この棋譜を読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>%1: the record is too large</source>
        <translation>%1: 棋譜が大きすぎます</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>no row to exchange with</source>
        <translation>入れ替える行がありません</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>record %1 is the first of its item</source>
        <translation>棋譜 %1 はこの項目の先頭です</translation>
    </message>
    <message>
        <source>record %1 is the last of its item</source>
        <translation>棋譜 %1 はこの項目の末尾です</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>再生(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>モード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Operating</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>M&amp;ark</source>
        <translation>記号(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>棋譜ライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>ネット対局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>O&amp;ption</source>
        <translation>オプション(&amp;P)</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>音楽(&amp;U)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>言語(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新規作成(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Edit	Ctrl+E</source>
        <translation>棋譜図入力(&amp;E)	Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>上書き保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...</source>
        <translation>画像として保存(&amp;I)...</translation>
    </message>
    <message>
        <source>Create Index &amp;File...</source>
        <translation>インデックスファイルの作成(&amp;F)...</translation>
    </message>
    <message>
        <source>Save As N&amp;GF File</source>
        <translation>NGF ファイルとして保存(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Copy SGF to Clipboard</source>
        <translation>SGF をクリップボードにコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Pas&amp;te SGF</source>
        <translation>SGF を貼り付け(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>印刷(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>印刷プレビュー(&amp;V)...</translation>
    </message>
    <message>
        <source>Print Game as &amp;Figures...</source>
        <translation>棋譜図として印刷(&amp;F)...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>印刷設定(&amp;U)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>やり直し(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Go Game &amp;Information...	Ctrl+I</source>
        <translation>対局情報(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>Input &amp;Test	Ctrl+T</source>
        <translation>入力チェック(&amp;T)	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen and &amp;Re-enter	Ctrl+R    </source>
        <translation>画面をクリアして再入力(&amp;C)	Ctrl+R    </translation>
    </message>
    <message>
        <source>&amp;Unite Diagrams</source>
        <translation>図を統合(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Previous Diagram</source>
        <translation>前の図(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Diagram</source>
        <translation>次の図(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Set Become Previous Diagram</source>
        <translation>前の図の石に設定(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Become Pre-set Diagram</source>
        <translation>初期配置の石に設定(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel Setting</source>
        <translation>設定を解除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Previous Move	F5</source>
        <translation>前の手(&amp;P)	F5</translation>
    </message>
    <message>
        <source>Next &amp;Move	F6</source>
        <translation>次の手(&amp;M)	F6</translation>
    </message>
    <message>
        <source>&amp;First Move	F11</source>
        <translation>初手(&amp;F)	F11</translation>
    </message>
    <message>
        <source>&amp;Last Move	F12</source>
        <translation>最終手(&amp;L)	F12</translation>
    </message>
    <message>
        <source>P&amp;revious &amp;Variation  	F7</source>
        <translation>前の変化(&amp;R)  	F7</translation>
    </message>
    <message>
        <source>&amp;Next Variation	F8</source>
        <translation>次の変化(&amp;N)	F8</translation>
    </message>
    <message>
        <source>Previous &amp;Comment	F9</source>
        <translation>前のコメント(&amp;C)	F9</translation>
    </message>
    <message>
        <source>Next C&amp;omment	F10</source>
        <translation>次のコメント(&amp;O)	F10</translation>
    </message>
    <message>
        <source>&amp;Jump to # Move...</source>
        <translation>指定の手へ移動(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Automatic Play	Ctrl+U</source>
        <translation>自動再生(&amp;A)	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Insert Mode...</source>
        <translation>挿入モード(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Modify Mode...	Ctrl+M</source>
        <translation>修正モード(&amp;M)...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Variation Mode...	Ctrl+A</source>
        <translation>変化モード(&amp;V)...	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Reruri Mode	Ctrl+W</source>
        <translation>Reruri モード(&amp;R)	Ctrl+W</translation>
    </message>
    <message>
        <source>Variation Move Number &amp;Re-count Mode</source>
        <translation>変化の手数振り直しモード(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Show Variation Mode	Ctrl+D</source>
        <translation>変化表示モード(&amp;S)	Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Next Mode</source>
        <translation>次の手表示モード(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o Show Variation Mode</source>
        <translation>変化非表示モード(&amp;O)</translation>
    </message>
    <message>
        <source>Net &amp;Play Assistant Mode</source>
        <translation>ネット対局アシスタントモード(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Exchange Move</source>
        <translation>手番交代(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Turn to Next Diagram</source>
        <translation>ここから次の図へ(&amp;T)</translation>
    </message>
    <message>
        <source>Try Play in New &amp;Window</source>
        <translation>新しいウィンドウで試し打ち(&amp;W)</translation>
    </message>
    <message>
        <source>Tenu&amp;ki</source>
        <translation>手抜き(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Rotate Board</source>
        <translation>盤面を回転(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Vertical Rotate Board</source>
        <translation>盤面を上下反転(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Horizontal Rotate Board</source>
        <translation>盤面を左右反転(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selecting Board Area to Cut</source>
        <translation>切り取る盤面範囲を選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Repeat Previous Selection</source>
        <translation>前回の選択範囲を再使用(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;All Board as Image...</source>
        <translation>盤面全体を画像として保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Co&amp;py All Board to Clipboard</source>
        <translation>盤面全体をクリップボードにコピー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save Selection Area as Image...</source>
        <translation>選択範囲を画像として保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Copy Selection Area to Clipboard</source>
        <translation>選択範囲をクリップボードにコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Save All Board as Black  &amp;White Image...</source>
        <translation>盤面全体を白黒画像として保存(&amp;W)...</translation>
    </message>
    <message>
        <source>Cop&amp;y All Board as Black White Image to Clipboard</source>
        <translation>盤面全体を白黒画像でクリップボードにコピー(&amp;Y)</translation>
    </message>
    <message>
        <source>Save Selection Area as &amp;Black White Image...</source>
        <translation>選択範囲を白黒画像として保存(&amp;B)...</translation>
    </message>
    <message>
        <source>C&amp;opy Selection Area Black White to Clipboard</source>
        <translation>選択範囲を白黒画像でクリップボードにコピー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Delete a Branch or Node	Ctrl+Del</source>
        <translation>分岐またはノードを削除(&amp;D)	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Count Territory</source>
        <translation>地を数える(&amp;C)</translation>
    </message>
    <message>
        <source>D&amp;isplay Dead Stone</source>
        <translation>死に石を表示(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Add Stone...        </source>
        <translation>石を置く(&amp;A)...        </translation>
    </message>
    <message>
        <source>Add &amp;Triange Label...</source>
        <translation>三角の記号を付ける(&amp;T)...</translation>
    </message>
    <message>
        <source>Add &amp;Square Label...</source>
        <translation>四角の記号を付ける(&amp;S)...</translation>
    </message>
    <message>
        <source>Add &amp;X Label...</source>
        <translation>バツの記号を付ける(&amp;X)...</translation>
    </message>
    <message>
        <source>Add &amp;Circle Label...</source>
        <translation>丸の記号を付ける(&amp;C)...</translation>
    </message>
    <message>
        <source>Add &amp;Letter Label...</source>
        <translation>文字の記号を付ける(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Blank Any Markers</source>
        <translation>記号をすべて消す(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;View Library	Ctrl+L</source>
        <translation>棋譜ライブラリを表示(&amp;V)	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Previous Record</source>
        <translation>前の棋譜(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Record</source>
        <translation>次の棋譜(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Train Life and Death	Ctrl+G</source>
        <translation>詰碁トレーニング(&amp;T)	Ctrl+G</translation>
    </message>
    <message>
        <source>Backup &amp;Go Library...</source>
        <translation>棋譜ライブラリのバックアップ(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Backup Teach Library...  </source>
        <translation>教材ライブラリのバックアップ(&amp;B)...  </translation>
    </message>
    <message>
        <source>&amp;Load Go Library...</source>
        <translation>棋譜ライブラリの読み込み(&amp;L)...</translation>
    </message>
    <message>
        <source>L&amp;oad Teach Library...</source>
        <translation>教材ライブラリの読み込み(&amp;O)...</translation>
    </message>
    <message>
        <source>Co&amp;mpress Go Library</source>
        <translation>棋譜ライブラリの圧縮(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Compress Teach Library</source>
        <translation>教材ライブラリの圧縮(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;UpDate Library</source>
        <translation>ライブラリの更新(&amp;U)</translation>
    </message>
    <message>
        <source>Network----&amp;Listen...</source>
        <translation>ネットワーク----対局を待つ(&amp;L)...</translation>
    </message>
    <message>
        <source>Network----&amp;Connect...</source>
        <translation>ネットワーク----接続(&amp;C)...</translation>
    </message>
    <message>
        <source>E&amp;xit Network</source>
        <translation>ネットワーク終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Select Stone</source>
        <translation>石の色を交代(&amp;S)</translation>
    </message>
    <message>
        <source>Select Play &amp;First(Black)</source>
        <translation>先番(黒)を選ぶ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Rollback</source>
        <translation>待った(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;esign</source>
        <translation>投了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新規対局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Adjourned</source>
        <translation>打ち掛け(&amp;A)</translation>
    </message>
    <message>
        <source>Resu&amp;me...</source>
        <translation>打ち継ぎ(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <translation>終局(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Batch Convert Processing...  </source>
        <translation>一括変換(&amp;B)...  </translation>
    </message>
    <message>
        <source>&amp;Split SGF...</source>
        <translation>SGF の分割(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Unite SGF</source>
        <translation>SGF の結合(&amp;U)</translation>
    </message>
    <message>
        <source>Standard &amp;Tool Bar     </source>
        <translation>標準ツールバー(&amp;T)     </translation>
    </message>
    <message>
        <source>&amp;Library Bar</source>
        <translation>ライブラリバー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Marker Bar</source>
        <translation>記号バー(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Bar</source>
        <translation>移動バー(&amp;O)</translation>
    </message>
    <message>
        <source>Mo&amp;de Bar</source>
        <translation>モードバー(&amp;D)</translation>
    </message>
    <message>
        <source>O&amp;perating Bar</source>
        <translation>操作バー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>Set Game &amp;Board Size...</source>
        <translation>碁盤のサイズ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>効果音(&amp;P)</translation>
    </message>
    <message>
        <source>Set &amp;Coordinate</source>
        <translation>座標を表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Marking Stone</source>
        <translation>石に手数を表示(&amp;M)</translation>
    </message>
    <message>
        <source>S&amp;et Board...        </source>
        <translation>碁盤の設定(&amp;E)...        </translation>
    </message>
    <message>
        <source>Edit Font...</source>
        <translation>コメント欄のフォント...</translation>
    </message>
    <message>
        <source>&amp;Stone Font...</source>
        <translation>石のフォント(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Printing Font...</source>
        <translation>印刷フォント(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Default Font</source>
        <translation>既定のフォント(&amp;D)</translation>
    </message>
    <message>
        <source>Set &amp;Autoplay Interval...</source>
        <translation>自動再生の間隔(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File Associations...</source>
        <translation>ファイルの関連付け(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Other Setting...</source>
        <translation>その他の設定(&amp;O)...</translation>
    </message>
    <message>
        <source>Full Screen &amp;Display	Ctrl+F</source>
        <translation>全画面表示(&amp;D)	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Select Music...</source>
        <translation>音楽の選択(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Play Music</source>
        <translation>音楽を再生(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top Music              </source>
        <translation>音楽を停止(&amp;T)              </translation>
    </message>
    <message>
        <source>&amp;Contents    F1 </source>
        <translation>目次(&amp;C)    F1 </translation>
    </message>
    <message>
        <source>&amp;About VanteloKifuStudio</source>
        <translation>VanteloKifuStudio について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Visiting Webpage   </source>
        <translation>ウェブページを開く(&amp;V)   </translation>
    </message>
    <message>
        <source>Standard ToolBar</source>
        <translation>標準ツールバー</translation>
    </message>
    <message>
        <source>Library Tool Bar</source>
        <translation>ライブラリツールバー</translation>
    </message>
    <message>
        <source>Movement bar</source>
        <translation>移動バー</translation>
    </message>
    <message>
        <source>Mode bar</source>
        <translation>モードバー</translation>
    </message>
    <message>
        <source>Operating bar</source>
        <translation>操作バー</translation>
    </message>
    <message>
        <source>Labeling bar</source>
        <translation>記号バー</translation>
    </message>
    <message>
        <source>Fast &amp;Backward</source>
        <translation>早戻し(&amp;B)</translation>
    </message>
    <message>
        <source>Fast &amp;Forward</source>
        <translation>早送り(&amp;F)</translation>
    </message>
    <message>
        <source>Board Key Left</source>
        <translation>盤上カーソルを左へ</translation>
    </message>
    <message>
        <source>Board Key Right</source>
        <translation>盤上カーソルを右へ</translation>
    </message>
    <message>
        <source>Board Key Up</source>
        <translation>盤上カーソルを上へ</translation>
    </message>
    <message>
        <source>Board Key Down</source>
        <translation>盤上カーソルを下へ</translation>
    </message>
    <message>
        <source>&amp;Turn to Main Diagram</source>
        <translation>本譜に戻る(&amp;T)</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>All Go Files</source>
        <translation>すべての棋譜ファイル</translation>
    </message>
    <message>
        <source>SGF MGT VLO Files</source>
        <translation>SGF MGT VLO ファイル</translation>
    </message>
    <message>
        <source>NGF UGF Files</source>
        <translation>NGF UGF ファイル</translation>
    </message>
    <message>
        <source>BDX GOS Files</source>
        <translation>BDX GOS ファイル</translation>
    </message>
    <message>
        <source>IGO ISHI Files</source>
        <translation>IGO ISHI ファイル</translation>
    </message>
    <message>
        <source>MAN GIB Files</source>
        <translation>MAN GIB ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Our Side Name:%1</source>
        <translation>自分の名前:%1</translation>
    </message>
    <message>
        <source>Local Computer IP Address:%1</source>
        <translation>この機器の IP アドレス:%1</translation>
    </message>
    <message>
        <source>Waiting oppoent to connect......</source>
        <translation>相手の接続を待っています......</translation>
    </message>
    <message>
        <source>Connecting to Opponent computer......</source>
        <translation>相手のコンピューターに接続しています......</translation>
    </message>
    <message>
        <source>Opponent Name:%1</source>
        <translation>相手の名前:%1</translation>
    </message>
    <message>
        <source>Opponent IP Address:%1</source>
        <translation>相手の IP アドレス:%1</translation>
    </message>
    <message>
        <source>Tenuki</source>
        <translation>手抜き</translation>
    </message>
    <message>
        <source>Opponent no allow you to undo</source>
        <translation>相手は待ったを認めませんでした</translation>
    </message>
    <message>
        <source>Oppoent resign</source>
        <translation>相手が投了しました</translation>
    </message>
    <message>
        <source>Opponent request to adjourn</source>
        <translation>相手が打ち掛けを求めました</translation>
    </message>
    <message>
        <source>Opponent propose to end the game  </source>
        <translation>相手が終局を提案しています  </translation>
    </message>
    <message>
        <source>Oppoent request to open a new game  </source>
        <translation>相手が新規対局を申し込んでいます  </translation>
    </message>
    <message>
        <source>Opponent reject to resume the game  </source>
        <translation>相手は打ち継ぎを断りました  </translation>
    </message>
    <message>
        <source>Opponent cancel to resume the game  </source>
        <translation>相手は打ち継ぎを取り消しました  </translation>
    </message>
    <message>
        <source>Opponent request to undo 1 move, are you agree?</source>
        <translation>相手が1手の待ったを求めています。同意しますか?</translation>
    </message>
    <message>
        <source>Opponent request to resume the game, are you agree?</source>
        <translation>相手が打ち継ぎを求めています。同意しますか?</translation>
    </message>
    <message>
        <source>Waiting for opponent retrieve back the game record......</source>
        <translation>相手が棋譜を読み込むのを待っています......</translation>
    </message>
    <message>
        <source>Opponent is agree to resume the adjoured game, please select the game record.</source>
        <translation>相手が打ち掛けの対局の打ち継ぎに同意しました。棋譜を選んでください。</translation>
    </message>
    <message>
        <source>Lading the file......</source>
        <translation>ファイルを読み込んでいます......</translation>
    </message>
    <message>
        <source>The game has more than 1000 moves and cannot be resumed over the network.</source>
        <translation>この対局は1000手を超えているため、ネットワークで打ち継ぐことはできません。</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>棋譜が変更されています。保存しますか?</translation>
    </message>
    <message>
        <source>Our Move</source>
        <translation>自分の番</translation>
    </message>
    <message>
        <source>Opponent Move</source>
        <translation>相手の番</translation>
    </message>
    <message>
        <source>I think you are better resign!</source>
        <translation>投了した方がいいと思いますよ!</translation>
    </message>
    <message>
        <source>Please move faster!</source>
        <translation>早く打ってください!</translation>
    </message>
    <message>
        <source>This move is really good!</source>
        <translation>この手は本当に良い手です!</translation>
    </message>
    <message>
        <source>Good to you!</source>
        <translation>お見事!</translation>
    </message>
    <message>
        <source>Good Tesuji Move!</source>
        <translation>いい手筋ですね!</translation>
    </message>
    <message>
        <source>Interesting Move!</source>
        <translation>面白い手ですね!</translation>
    </message>
    <message>
        <source>Good Move!</source>
        <translation>好手ですね!</translation>
    </message>
    <message>
        <source>Bad Move!</source>
        <translation>悪手ですね!</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Move in doubt</source>
        <translation>疑問手</translation>
    </message>
    <message>
        <source>Interesting move</source>
        <translation>面白い手</translation>
    </message>
    <message>
        <source>In black Favor</source>
        <translation>黒有利</translation>
    </message>
    <message>
        <source>Black Favor</source>
        <translation>黒優勢</translation>
    </message>
    <message>
        <source>In white favor</source>
        <translation>白有利</translation>
    </message>
    <message>
        <source>White Favor</source>
        <translation>白優勢</translation>
    </message>
    <message>
        <source>Bad move</source>
        <translation>悪手</translation>
    </message>
    <message>
        <source>Bad Move</source>
        <translation>大悪手</translation>
    </message>
    <message>
        <source>Local point good move</source>
        <translation>好手</translation>
    </message>
    <message>
        <source>Situation is running smooth so far</source>
        <translation>ここまで互角の形勢</translation>
    </message>
    <message>
        <source>Situation is running smooth sofar</source>
        <translation>ここまでまったくの互角</translation>
    </message>
    <message>
        <source>Difficult to judge situation favor which size</source>
        <translation>形勢不明</translation>
    </message>
    <message>
        <source>Situation now is entry into cticial phase</source>
        <translation>形勢は重大な局面を迎えています</translation>
    </message>
    <message>
        <source>Situation now entry into important phase</source>
        <translation>重要な局面</translation>
    </message>
    <message>
        <source>this is a library index file, not a record; open it from the library</source>
        <translation>これはライブラリのインデックスファイルで、棋譜ではありません。ライブラリから開いてください</translation>
    </message>
    <message>
        <source>Failed to read the file</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>棋戦</translation>
    </message>
    <message>
        <source>Game Round</source>
        <translation>回戦</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Result : </source>
        <translation>結果 : </translation>
    </message>
    <message>
        <source>Black Team</source>
        <translation>黒チーム</translation>
    </message>
    <message>
        <source>White Team</source>
        <translation>白チーム</translation>
    </message>
    <message>
        <source>Game Rule</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Time Rule</source>
        <translation>秒読み</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>コミ</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>置き石</translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation>対局名</translation>
    </message>
    <message>
        <source>Record Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Commented By</source>
        <translation>解説</translation>
    </message>
    <message>
        <source>Record By</source>
        <translation>記録者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Backgound Information</source>
        <translation>背景情報</translation>
    </message>
    <message>
        <source>the file is too short to be a record</source>
        <translation>棋譜としては短すぎるファイルです</translation>
    </message>
    <message>
        <source>the file is of no known record format</source>
        <translation>既知の棋譜形式のファイルではありません</translation>
    </message>
    <message>
        <source>no game information found</source>
        <translation>対局情報が見つかりません</translation>
    </message>
    <message>
        <source>the file holds no record</source>
        <translation>ファイルに棋譜がありません</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>黒の中押し勝ち</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>白の中押し勝ち</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>黒の時間切れ勝ち</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>白の時間切れ勝ち</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>黒の反則勝ち</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>白の反則勝ち</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黒の勝ち</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白の勝ち</translation>
    </message>
    <message>
        <source>Black wins by %1 point</source>
        <translation>黒の %1 目勝ち</translation>
    </message>
    <message>
        <source>Black wins by %1 points</source>
        <translation>黒の %1 目勝ち</translation>
    </message>
    <message>
        <source>White wins by %1 point</source>
        <translation>白の %1 目勝ち</translation>
    </message>
    <message>
        <source>White wins by %1 points</source>
        <translation>白の %1 目勝ち</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>持碁</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>無勝負</translation>
    </message>
    <message>
        <source>Unknown result</source>
        <translation>結果不明</translation>
    </message>
</context>
<context>
    <name>RecordTools</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>1 file could not be read: %1</source>
        <translation>1 ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 files could not be read: %2</source>
        <translation>%1 ファイルを読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>Search Event</source>
        <translation>棋戦で検索</translation>
    </message>
    <message>
        <source>Search Other Info</source>
        <translation>その他の情報で検索</translation>
    </message>
    <message>
        <source>Exact Match</source>
        <translation>完全一致</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search Title</source>
        <translation>題名で検索</translation>
    </message>
    <message>
        <source>Search Key Words</source>
        <translation>キーワードで検索</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: フォルダーではありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>%1 file could not be read: %2</source>
        <translation>%1 ファイルを読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 files could not be read: %2</source>
        <translation>%1 ファイルを読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1: holds no complete game</source>
        <translation>%1: 完全な対局が含まれていません</translation>
    </message>
    <message>
        <source>the file name &quot;%1&quot; must not hold a &apos;/&apos;</source>
        <translation>ファイル名「%1」に &apos;/&apos; を含めることはできません</translation>
    </message>
    <message>
        <source>piece %1 would replace the source file %2; choose another folder or file name</source>
        <translation>分割ファイル %1 が元のファイル %2 を上書きしてしまいます。別のフォルダーかファイル名を選んでください</translation>
    </message>
    <message>
        <source>%1: holds no readable SGF file</source>
        <translation>%1: 読み込める SGF ファイルがありません</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardController</name>
    <message>
        <source>Board &amp;Bar</source>
        <translation>碁盤バー(&amp;B)</translation>
    </message>
    <message>
        <source>Board Button &amp;Pane</source>
        <translation>碁盤ボタンパネル(&amp;P)</translation>
    </message>
    <message>
        <source>The board cannot be turned: a point would leave the board.</source>
        <translation>盤面を回転できません。盤の外に出てしまう点があります。</translation>
    </message>
    <message>
        <source>%1 (Black)  VS  %2 (White)</source>
        <translation>%1 (黒)  対  %2 (白)</translation>
    </message>
    <message>
        <source>Move %1    Black to play</source>
        <translation>%1手目    黒番</translation>
    </message>
    <message>
        <source>Move %1    White to play</source>
        <translation>%1手目    白番</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>地の計算</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardFrame</name>
    <message>
        <source>Node name</source>
        <translation>ノード名</translation>
    </message>
    <message>
        <source>The name of the current move or branch</source>
        <translation>現在の手または分岐の名前</translation>
    </message>
    <message>
        <source>First move</source>
        <translation>初手</translation>
    </message>
    <message>
        <source>Previous move</source>
        <translation>前の手</translation>
    </message>
    <message>
        <source>Back 10 moves</source>
        <translation>10手戻る</translation>
    </message>
    <message>
        <source>Go to move...</source>
        <translation>指定の手へ移動...</translation>
    </message>
    <message>
        <source>Forward 10 moves</source>
        <translation>10手進む</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>次の手</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>最終手</translation>
    </message>
    <message>
        <source>Previous variation</source>
        <translation>前の変化</translation>
    </message>
    <message>
        <source>Next variation</source>
        <translation>次の変化</translation>
    </message>
    <message>
        <source>Previous comment</source>
        <translation>前のコメント</translation>
    </message>
    <message>
        <source>Next comment</source>
        <translation>次のコメント</translation>
    </message>
    <message>
        <source>Automatic play</source>
        <translation>自動再生</translation>
    </message>
    <message>
        <source>Variation mode</source>
        <translation>変化モード</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>挿入モード</translation>
    </message>
    <message>
        <source>Edit mode</source>
        <translation>修正モード</translation>
    </message>
    <message>
        <source>New record entering mode</source>
        <translation>新規棋譜入力モード</translation>
    </message>
    <message>
        <source>Reruri mode</source>
        <translation>Reruri モード</translation>
    </message>
    <message>
        <source>Show variation mode</source>
        <translation>変化表示モード</translation>
    </message>
    <message>
        <source>No show variation mode</source>
        <translation>変化非表示モード</translation>
    </message>
    <message>
        <source>Show next mode</source>
        <translation>次の手表示モード</translation>
    </message>
    <message>
        <source>Variation re-count mode</source>
        <translation>変化の手数振り直しモード</translation>
    </message>
    <message>
        <source>Train life and death</source>
        <translation>詰碁トレーニング</translation>
    </message>
    <message>
        <source>Move numbers</source>
        <translation>石に手数を表示</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標を表示</translation>
    </message>
    <message>
        <source>Board settings...</source>
        <translation>碁盤の設定...</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Game information...</source>
        <translation>対局情報...</translation>
    </message>
    <message>
        <source>Open the most recent file</source>
        <translation>最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>棋譜ライブラリ</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>前の棋譜</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>次の棋譜</translation>
    </message>
    <message>
        <source>Try play in a new window</source>
        <translation>新しいウィンドウで試し打ち</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardSettingsDialog</name>
    <message>
        <source>Setting Game Board</source>
        <translation>碁盤の設定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>碁盤</translation>
    </message>
    <message>
        <source>Inside Board</source>
        <translation>内蔵の碁盤</translation>
    </message>
    <message>
        <source>Board Pattern %1</source>
        <translation>碁盤の模様 %1</translation>
    </message>
    <message>
        <source>Monotone Board</source>
        <translation>単色の碁盤</translation>
    </message>
    <message>
        <source>Custom Board</source>
        <translation>画像の碁盤</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>石</translation>
    </message>
    <message>
        <source>Inside Stone</source>
        <translation>内蔵の石</translation>
    </message>
    <message>
        <source>Stone Type %1</source>
        <translation>石の種類 %1</translation>
    </message>
    <message>
        <source>Monotone Stone</source>
        <translation>単色の石</translation>
    </message>
    <message>
        <source>Custom Stone</source>
        <translation>画像の石</translation>
    </message>
    <message>
        <source>Custom Black</source>
        <translation>黒石の画像</translation>
    </message>
    <message>
        <source>Custom White</source>
        <translation>白石の画像</translation>
    </message>
    <message>
        <source>Resize Stone</source>
        <translation>石の大きさ</translation>
    </message>
    <message>
        <source>Grey Grade</source>
        <translation>黒石の明るさ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>碁盤の色</translation>
    </message>
    <message>
        <source>3D Line</source>
        <translation>立体的な線</translation>
    </message>
    <message>
        <source>Coordiante</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Wide Lines</source>
        <translation>太い線</translation>
    </message>
    <message>
        <source>Big Board</source>
        <translation>大きな碁盤</translation>
    </message>
    <message>
        <source>The path is too long: %1</source>
        <translation>パスが長すぎます: %1</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>画像を読み込めません: %1</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png);;BMP Files(*.bmp)</source>
        <translation>画像ファイル (*.bmp *.png);;BMP ファイル(*.bmp)</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardSizeDialog</name>
    <message>
        <source>Setting Board Size</source>
        <translation>碁盤のサイズの設定</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>碁盤のサイズ</translation>
    </message>
    <message>
        <source>Please enter an integer between 3 and 29.</source>
        <translation>3 から 29 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::ButtonOverflow</name>
    <message>
        <source>More buttons</source>
        <translation>その他のボタン</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::DiagramCommands</name>
    <message>
        <source>Input Test</source>
        <translation>入力チェック</translation>
    </message>
    <message>
        <source>The typed diagram has not been made into a record. Leave diagram input?</source>
        <translation>入力した図はまだ棋譜になっていません。棋譜図入力を終了しますか?</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>棋譜が変更されています。保存しますか?</translation>
    </message>
    <message>
        <source>%1
Leave diagram input without making a record of the sheet?</source>
        <translation>%1
入力用紙を棋譜にせずに棋譜図入力を終了しますか?</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::DiagramInputView</name>
    <message>
        <source>Preset stone index number:%1</source>
        <translation>初期配置の石の番号:%1</translation>
    </message>
    <message>
        <source>Index within the records set number:%1</source>
        <translation>一連の棋譜での通し番号:%1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigureCommands</name>
    <message>
        <source>Bmp Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|PDF Files(*.pdf)|*.pdf||</source>
        <translation>BMP ファイル(*.bmp)|*.bmp|PNG ファイル(*.png)|*.png|SVG ファイル(*.svg)|*.svg|PDF ファイル(*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>%1 (B) - %2 (W)</source>
        <translation>%1 (黒) - %2 (白)</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>プリンターを使用できません。</translation>
    </message>
    <message>
        <source>Print Game as Figures</source>
        <translation>棋譜図として印刷</translation>
    </message>
    <message>
        <source>Start a new figure every how many moves? (0: at diagram marks only)</source>
        <translation>何手ごとに新しい図にしますか? (0: 図の区切りでのみ)</translation>
    </message>
    <message>
        <source>%1: images are saved as BMP, PNG, SVG or PDF files</source>
        <translation>%1: 画像は BMP、PNG、SVG、PDF のいずれかのファイルとして保存されます</translation>
    </message>
    <message>
        <source>Save game record as image file</source>
        <translation>棋譜を画像ファイルとして保存</translation>
    </message>
    <message>
        <source>There is no board area to save.</source>
        <translation>保存する盤面範囲がありません。</translation>
    </message>
    <message>
        <source>Save Board as Image</source>
        <translation>盤面を画像として保存</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigureFiles</name>
    <message>
        <source>an image is written as PNG or BMP</source>
        <translation>画像は PNG か BMP で書き出されます</translation>
    </message>
    <message>
        <source>cannot make the image: %1</source>
        <translation>画像を作成できません: %1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigurePainter</name>
    <message>
        <source>Pass: %1</source>
        <translation>パス: %1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::HideMarkersDialog</name>
    <message>
        <source>Hide Markers</source>
        <translation>記号を隠す</translation>
    </message>
    <message>
        <source>Re-count Move Number</source>
        <translation>手数を振り直す</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::ImageAttributeDialog</name>
    <message>
        <source>Image Attribute</source>
        <translation>画像の属性</translation>
    </message>
    <message>
        <source>Game Board Size(Image Resolution)</source>
        <translation>碁盤のサイズ(画像の解像度)</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <translation>色深度</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1 ビット</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CAddFilesDlg</name>
    <message>
        <source>Init Files Index</source>
        <translation>ファイルインデックスの初期化</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>File Index</source>
        <translation>ファイルインデックス</translation>
    </message>
    <message>
        <source>New File Index</source>
        <translation>新しいファイルインデックス</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CLibraryDlg</name>
    <message>
        <source>Go Record Manager</source>
        <translation>棋譜管理</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>検索(&amp;S)...</translation>
    </message>
    <message>
        <source>Please select either of one:</source>
        <translation>どちらかを選んでください:</translation>
    </message>
    <message>
        <source>Modify Record Information</source>
        <translation>棋譜情報の修正</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hide the left part</source>
        <translation>左側を隠す</translation>
    </message>
    <message>
        <source>Show the left part</source>
        <translation>左側を表示</translation>
    </message>
    <message>
        <source>Create Item Index</source>
        <translation>項目の索引条件を作成</translation>
    </message>
    <message>
        <source>And</source>
        <translation>かつ (AND)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>または (OR)</translation>
    </message>
    <message>
        <source>&amp;Create Item Index...</source>
        <translation>項目の索引条件を作成(&amp;C)...</translation>
    </message>
    <message>
        <source>S&amp;end Record to List</source>
        <translation>棋譜を一覧に送る(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add Record to List</source>
        <translation>棋譜を一覧に追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Load Record from Folder...</source>
        <translation>フォルダーから棋譜を読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>Load Record from &amp;Files...</source>
        <translation>ファイルから棋譜を読み込む(&amp;F)...</translation>
    </message>
    <message>
        <source>Load Record from Ig&amp;o File...</source>
        <translation>IGO ファイルから棋譜を読み込む(&amp;O)...</translation>
    </message>
    <message>
        <source>Load lastest &amp;Go Files...</source>
        <translation>未登録の棋譜ファイルを読み込む(&amp;G)...</translation>
    </message>
    <message>
        <source>This is top!</source>
        <translation>これが先頭です!</translation>
    </message>
    <message>
        <source>This is bottom</source>
        <translation>これが末尾です</translation>
    </message>
    <message>
        <source>The record could not be saved into the library: the library it came from was replaced. Save it as a file to keep it.</source>
        <translation>棋譜をライブラリに保存できませんでした。元のライブラリが置き換えられています。残すにはファイルとして保存してください。</translation>
    </message>
    <message>
        <source>The record could not be saved into the library: its row is gone.

%1</source>
        <translation>棋譜をライブラリに保存できませんでした。その行はもうありません。

%1</translation>
    </message>
    <message>
        <source>Export All Record...</source>
        <translation>すべての棋譜をエクスポート...</translation>
    </message>
    <message>
        <source>Export Selection Record...</source>
        <translation>選択した棋譜をエクスポート...</translation>
    </message>
    <message>
        <source>Search the Same Record</source>
        <translation>重複した棋譜を検索</translation>
    </message>
    <message>
        <source>Delete the Same Record</source>
        <translation>重複した棋譜を削除</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>選択を削除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>After deleted the record can not be restore, are you sure want to delete?</source>
        <translation>削除した棋譜は元に戻せません。削除してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be deleted; their rows stay in the list.</source>
        <translation>
            <numerusform>%n 件の棋譜を削除できませんでした。それらの行は一覧に残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>%1 of %2 records could not be exported to %3.</source>
        <translation>%2 件中 %1 件の棋譜を %3 にエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>The list is still being filled; please search when it is done.</source>
        <translation>一覧をまだ作成中です。完了してから検索してください。</translation>
    </message>
    <message>
        <source>Searching the games...</source>
        <translation>棋譜を検索しています...</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>教材</translation>
    </message>
    <message>
        <source>The records could not be imported.

%1</source>
        <translation>棋譜を取り込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>対局者</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>棋戦</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>All Go Files</source>
        <translation>すべての棋譜ファイル</translation>
    </message>
    <message>
        <source>IGO File</source>
        <translation>IGO ファイル</translation>
    </message>
    <message>
        <source>All File</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CLibraryTree</name>
    <message>
        <source>The directory could not be saved.

%1</source>
        <translation>ディレクトリを保存できませんでした。

%1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しい分類</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新しい項目</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you delete the records indexed by the item?</source>
        <translation>この項目に登録された棋譜も削除しますか?</translation>
    </message>
    <message>
        <source>&amp;New Class</source>
        <translation>新しい分類(&amp;N)</translation>
    </message>
    <message>
        <source>New &amp;Item</source>
        <translation>新しい項目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>名前の変更(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CTeachSide</name>
    <message>
        <source>Add Record from Files</source>
        <translation>ファイルから棋譜を追加</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>&amp;Load Record from Folder...</source>
        <translation>フォルダーから棋譜を読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>Load Record from &amp;Files...</source>
        <translation>ファイルから棋譜を読み込む(&amp;F)...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Search Key Words</source>
        <translation>キーワードで検索</translation>
    </message>
    <message>
        <source>This is top!</source>
        <translation>これが先頭です!</translation>
    </message>
    <message>
        <source>This is bottom</source>
        <translation>これが末尾です</translation>
    </message>
    <message>
        <source>The record could not be saved into the teaching library: its row is gone. Save As keeps it in a file.

%1</source>
        <translation>棋譜を教材ライブラリに保存できませんでした。その行はもうありません。「名前を付けて保存」でファイルに残せます。

%1</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Please Input Key Words</source>
        <translation>キーワードを入力してください</translation>
    </message>
    <message>
        <source>The records could not be added.

%1</source>
        <translation>棋譜を追加できませんでした。

%1</translation>
    </message>
    <message>
        <source>The records could not be exported.

%1</source>
        <translation>棋譜をエクスポートできませんでした。

%1</translation>
    </message>
    <message>
        <source>%1 of %2 records could not be exported.</source>
        <translation>%2 件中 %1 件の棋譜をエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>&amp;Add Record From Folder...</source>
        <translation>フォルダーから棋譜を追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Add Record from &amp;Files...</source>
        <translation>ファイルから棋譜を追加(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Cut Record</source>
        <translation>棋譜を切り取り(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Record</source>
        <translation>棋譜を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Move Selection Up</source>
        <translation>選択を上へ移動(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Selection Down</source>
        <translation>選択を下へ移動(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Export Reocrd...</source>
        <translation>棋譜をエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>All Go Files</source>
        <translation>すべての棋譜ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CTrainSettingDlg</name>
    <message>
        <source>Train Life and Death Setting</source>
        <translation>詰碁トレーニングの設定</translation>
    </message>
    <message>
        <source>Toggle Train Life and Death mode</source>
        <translation>詰碁トレーニングモードの切り替え</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>次の手を表示</translation>
    </message>
    <message>
        <source>After Setting, Please Select Teach From Teach Library</source>
        <translation>設定後、教材ライブラリから教材を選んでください</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>両方</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::ExportNameDialog</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>棋戦</translation>
    </message>
    <message>
        <source>Black vs White</source>
        <translation>黒 対 白</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>接尾辞</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::GameListModel</name>
    <message>
        <source>Has comments</source>
        <translation>コメントあり</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>棋戦</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::TeachListModel</name>
    <message>
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>ブックマークあり</translation>
    </message>
    <message>
        <source>Not bookmarked</source>
        <translation>ブックマークなし</translation>
    </message>
    <message>
        <source>Teach Title</source>
        <translation>教材の題名</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>キーワード</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::AssistantFolderDialog</name>
    <message>
        <source>Software Save Record File Folder</source>
        <translation>対局ソフトの棋譜保存フォルダー</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::JoinGameDialog</name>
    <message>
        <source>Network Play Join The Game</source>
        <translation>ネット対局 対局に参加</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Local IP Address</source>
        <translation>この機器の IP アドレス</translation>
    </message>
    <message>
        <source>Connecting IP Address</source>
        <translation>接続先の IP アドレス</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::NetworkPage</name>
    <message>
        <source>Tenuki</source>
        <translation>手抜き</translation>
    </message>
    <message>
        <source>Rollback</source>
        <translation>待った</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>投了</translation>
    </message>
    <message>
        <source>Adjourned</source>
        <translation>打ち掛け</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>終局</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新規対局</translation>
    </message>
    <message>
        <source>Resume...</source>
        <translation>打ち継ぎ...</translation>
    </message>
    <message>
        <source>Select Stone</source>
        <translation>石の色を交代</translation>
    </message>
    <message>
        <source>Play First(Black)</source>
        <translation>先番(黒)</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::SetupGameDialog</name>
    <message>
        <source>Network Play  Setup The Game</source>
        <translation>ネット対局  対局を設定</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Local IP Address</source>
        <translation>この機器の IP アドレス</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::GameInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Backgound Information</source>
        <translation>背景情報</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>棋戦</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>回戦</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Black rank</source>
        <translation>黒の段級位</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>White rank</source>
        <translation>白の段級位</translation>
    </message>
    <message>
        <source>Black team</source>
        <translation>黒チーム</translation>
    </message>
    <message>
        <source>White eam</source>
        <translation>白チーム</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>秒読み</translation>
    </message>
    <message>
        <source>Timelimit</source>
        <translation>持ち時間</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>コミ</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>置き石</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>対局名</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>解説</translation>
    </message>
    <message>
        <source>User</source>
        <translation>記録者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::TreePane</name>
    <message>
        <source>Current Game</source>
        <translation>現在の棋譜</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>最新の状態に更新(&amp;F)</translation>
    </message>
    <message>
        <source>First</source>
        <translation>初手</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最終手</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>手番交代</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>上書き保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Coordiante</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>&amp;Add Main Branch</source>
        <translation>主分岐を追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Sub Branch</source>
        <translation>副分岐を追加(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load File to Branch...</source>
        <translation>ファイルを分岐に読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Paste SGF to Branch</source>
        <translation>SGF を分岐に貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Copy Branch</source>
        <translation>分岐をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Insert stone</source>
        <translation>石を挿入</translation>
    </message>
    <message>
        <source>Edit next move</source>
        <translation>次の手を修正</translation>
    </message>
    <message>
        <source>Add branch(Variation)</source>
        <translation>分岐(変化)を追加</translation>
    </message>
    <message>
        <source>&amp;Reruri Mode	Ctrl+W</source>
        <translation>Reruri モード(&amp;R)	Ctrl+W</translation>
    </message>
    <message>
        <source>Variation Move Number &amp;Re-count Mode</source>
        <translation>変化の手数振り直しモード(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Node or Branch	Ctrl+Del</source>
        <translation>ノードまたは分岐を削除(&amp;D)	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Exchange Move</source>
        <translation>手番交代(&amp;E)</translation>
    </message>
    <message>
        <source>Tenu&amp;ki</source>
        <translation>手抜き(&amp;K)</translation>
    </message>
    <message>
        <source>C&amp;ount Territory</source>
        <translation>地を数える(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>ツールバーを表示(&amp;T)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Control Pannel</source>
        <translation>操作パネル</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>棋譜ライブラリ</translation>
    </message>
    <message>
        <source>Move %1   White to play</source>
        <translation>%1手目   白番</translation>
    </message>
    <message>
        <source>Move %1   Black to play</source>
        <translation>%1手目   黒番</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::VariationTreeModel</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>対局情報</translation>
    </message>
    <message>
        <source>Game Record</source>
        <translation>棋譜</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>変化</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>Turn to next diagram</source>
        <translation>次の図へ</translation>
    </message>
</context>
<context>
    <name>vanto::shell::AutoplayIntervalDialog</name>
    <message>
        <source>Setting Time Interval</source>
        <translation>時間間隔の設定</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>vanto::shell::Autosave</name>
    <message>
        <source>VanteloKifuStudio did not close properly. Restore the autosaved copy of %1 from %2?</source>
        <translation>VanteloKifuStudio は正しく終了しませんでした。%2 に自動保存された %1 のコピーを復元しますか?</translation>
    </message>
    <message>
        <source>Keep the autosaved copy for the next start?</source>
        <translation>自動保存されたコピーを次回の起動まで残しますか?</translation>
    </message>
    <message>
        <source>VanteloKifuStudio did not close properly. Restore the autosaved copy of an unsaved record from %1?</source>
        <translation>VanteloKifuStudio は正しく終了しませんでした。%1 に自動保存された未保存の棋譜のコピーを復元しますか?</translation>
    </message>
</context>
<context>
    <name>vanto::shell::CQuilvaneDoc</name>
    <message>
        <source>Cannot open %1

%2</source>
        <translation>%1 を開けません

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save As NGF File</source>
        <translation>NGF ファイルとして保存</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>棋譜が変更されています。保存しますか?</translation>
    </message>
    <message>
        <source>Save file failure  <byte value="xd"/>
Please confirm target destination is writable  </source>
        <translation>ファイルを保存できませんでした  <byte value="xd"/>
保存先に書き込めるか確認してください  </translation>
    </message>
    <message>
        <source>SGF File(*.sgf)|*.sgf||</source>
        <translation>SGF ファイル(*.sgf)|*.sgf||</translation>
    </message>
    <message>
        <source>SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||</source>
        <translation>SGF ファイル(*.sgf)|*.sgf|VLO ファイル(*.vlo)|*.vlo||</translation>
    </message>
    <message>
        <source>All Go Files(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|SGF MGT VLO Files(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|NGF UGF Files(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS Files(*.bdx;*.gos)|*.bdx;*.gos|IGO ISHI Files(*.igo;*.go)|*.igo;*.go|MAN GIB Files(*.man;*.gib)|*.man;*.gib|All Files(*.*)|*.*||</source>
        <translation>すべての棋譜ファイル(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|SGF MGT VLO ファイル(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|NGF UGF ファイル(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS ファイル(*.bdx;*.gos)|*.bdx;*.gos|IGO ISHI ファイル(*.igo;*.go)|*.igo;*.go|MAN GIB ファイル(*.man;*.gib)|*.man;*.gib|すべてのファイル(*.*)|*.*||</translation>
    </message>
    <message>
        <source>NGF Files(*.ngf)|*.ngf||</source>
        <translation>NGF ファイル(*.ngf)|*.ngf||</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 対 %2</translation>
    </message>
</context>
<context>
    <name>vanto::shell::EditView</name>
    <message>
        <source>Good shape.</source>
        <translation>好形です。</translation>
    </message>
    <message>
        <source>This is the vital point.</source>
        <translation>ここが急所です。</translation>
    </message>
    <message>
        <source>Too slow: tenuki was bigger.</source>
        <translation>ぬるい手です。手抜きの方が大きかった。</translation>
    </message>
    <message>
        <source>An empty triangle: bad shape.</source>
        <translation>空き三角の愚形です。</translation>
    </message>
</context>
<context>
    <name>vanto::shell::FileAssociationsDialog</name>
    <message>
        <source>Modify File Associations</source>
        <translation>ファイルの関連付けの変更</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Turn over</source>
        <translation>選択を反転</translation>
    </message>
</context>
<context>
    <name>vanto::shell::HelpWindow</name>
    <message>
        <source>VanteloKifuStudio Help</source>
        <translation>VanteloKifuStudio ヘルプ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>ホーム(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>%1 を開けるプログラムがありません</translation>
    </message>
    <message>
        <source>This page of the manual is missing: %1</source>
        <translation>マニュアルのこのページが見つかりません: %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The user manual is missing&lt;/h2&gt;&lt;p&gt;It should be the file&lt;/p&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p&gt;Reinstall the program to bring it back; the manual is also the file &lt;code&gt;docs/manual/index.html&lt;/code&gt; of the program&apos;s sources.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ユーザーマニュアルが見つかりません&lt;/h2&gt;&lt;p&gt;マニュアルは次のファイルのはずです&lt;/p&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p&gt;プログラムを再インストールすると元に戻ります。マニュアルはプログラムのソースの &lt;code&gt;docs/manual/index.html&lt;/code&gt; にもあります。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>vanto::shell::LibraryCommands</name>
    <message>
        <source>The library is busy importing records; try again when the import has finished.</source>
        <translation>棋譜ライブラリは棋譜を取り込んでいる最中です。取り込みが終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed

%1</source>
        <translation>失敗しました

%1</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Backing up the library...</source>
        <translation>ライブラリをバックアップしています...</translation>
    </message>
    <message>
        <source>The go library will replace current go library, continue?</source>
        <translation>読み込む棋譜ライブラリで現在の棋譜ライブラリを置き換えます。続けますか?</translation>
    </message>
    <message>
        <source>The teach library will replace current teach library, continue?</source>
        <translation>読み込む教材ライブラリで現在の教材ライブラリを置き換えます。続けますか?</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)|*.dat||</source>
        <translation>DAT ファイル(*.dat)|*.dat||</translation>
    </message>
    <message>
        <source>Loading the library...</source>
        <translation>ライブラリを読み込んでいます...</translation>
    </message>
    <message>
        <source>Compressing the library...</source>
        <translation>ライブラリを圧縮しています...</translation>
    </message>
    <message>
        <source>Updating the library...</source>
        <translation>ライブラリを更新しています...</translation>
    </message>
</context>
<context>
    <name>vanto::shell::MainWindow</name>
    <message>
        <source>File Associations</source>
        <translation>ファイルの関連付け</translation>
    </message>
    <message>
        <source>About VanteloKifuStudio</source>
        <translation>VanteloKifuStudio について</translation>
    </message>
    <message>
        <source>Replay, study and annotate Go game records.</source>
        <translation>囲碁の棋譜を並べ、研究し、解説を書き込むためのプログラムです。</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
</context>
<context>
    <name>vanto::shell::MusicListDialog</name>
    <message>
        <source>Select Music</source>
        <translation>音楽の選択</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>すべて消去(&amp;C)</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac *.mid *.midi);;All Files (*)</source>
        <translation>オーディオファイル (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac *.mid *.midi);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>vanto::shell::NetCommands</name>
    <message>
        <source>Cannot wait for the opponent on port %1: %2</source>
        <translation>ポート %1 で相手を待つことができません: %2</translation>
    </message>
    <message>
        <source>Connecting to Opponent computer......</source>
        <translation>相手のコンピューターに接続しています......</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Opponent is disconnect  </source>
        <translation>相手との接続が切れました  </translation>
    </message>
    <message>
        <source>IP Address you entry is no correct, please re-enter  <byte value="xd"/>
If you are no connect into Internet, will show this message as well  </source>
        <translation>入力した IP アドレスが正しくありません。入力し直してください  <byte value="xd"/>
ネットワークにつながっていない場合にも、このメッセージが表示されます  </translation>
    </message>
    <message>
        <source>Connecting to Opponent computer fail. Please check whether now your computer is connect into Internet or Opponent already setup the game.<byte value="xd"/>
Retry To Make Connection?</source>
        <translation>相手のコンピューターに接続できませんでした。このコンピューターがネットワークにつながっているか、相手が対局を設定済みかを確認してください。<byte value="xd"/>
もう一度接続しますか?</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>vanto::shell::OtherSettingDialog</name>
    <message>
        <source>Other Setting</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Current Stone</source>
        <translation>最終手の石</translation>
    </message>
    <message>
        <source>Current Stone Marker Color</source>
        <translation>最終手の印の色</translation>
    </message>
    <message>
        <source>Current Stone Font Color</source>
        <translation>最終手の文字の色</translation>
    </message>
    <message>
        <source>Autoplay Time Interval (Second)</source>
        <translation>自動再生の間隔 (秒)</translation>
    </message>
    <message>
        <source>Show Last Move Number Only</source>
        <translation>最終手の手数のみ表示</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Variation Move Number Re-count Mode</source>
        <translation>変化の手数振り直しモード</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>効果音を鳴らす</translation>
    </message>
    <message>
        <source>Guess Mode</source>
        <translation>次の一手モード</translation>
    </message>
    <message>
        <source>Right Click Clean Out Try Play Move</source>
        <translation>右クリックで試し打ちの手を消す</translation>
    </message>
    <message>
        <source>Display Node Internal Result</source>
        <translation>ノード内の変化を表示</translation>
    </message>
    <message>
        <source>Marking Stone</source>
        <translation>石に手数を表示</translation>
    </message>
    <message>
        <source>Uppercase Letter Label</source>
        <translation>文字の記号を大文字にする</translation>
    </message>
    <message>
        <source>Show Next Mode</source>
        <translation>次の手表示モード</translation>
    </message>
    <message>
        <source>No Show Variation</source>
        <translation>変化非表示</translation>
    </message>
    <message>
        <source>Next Move Hints</source>
        <translation>次の手のヒント</translation>
    </message>
    <message>
        <source>Stone Sound</source>
        <translation>着手音</translation>
    </message>
    <message>
        <source>Dead Stone Sound</source>
        <translation>石を取る音</translation>
    </message>
    <message>
        <source>Variation Sound</source>
        <translation>変化の音</translation>
    </message>
    <message>
        <source>WAV Files(*.wav)|*.wav||</source>
        <translation>WAV ファイル(*.wav)|*.wav||</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::BatchConvertDialog</name>
    <message>
        <source>Game Record Format Conversion</source>
        <translation>棋譜形式の変換</translation>
    </message>
    <message>
        <source>Current Record Path</source>
        <translation>変換元の棋譜フォルダー</translation>
    </message>
    <message>
        <source>Target Record Format</source>
        <translation>変換後の棋譜形式</translation>
    </message>
    <message>
        <source>Target Record Path</source>
        <translation>変換先の棋譜フォルダー</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Choose the target record path first.</source>
        <translation>先に変換先の棋譜フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>1 ファイルを変換しました。</translation>
    </message>
    <message>
        <source>%1 files converted.</source>
        <translation>%1 ファイルを変換しました。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::SplitSgfDialog</name>
    <message>
        <source>Split SGF</source>
        <translation>SGF の分割</translation>
    </message>
    <message>
        <source>Select SGF File</source>
        <translation>SGF ファイルを選択</translation>
    </message>
    <message>
        <source>Save To...</source>
        <translation>保存先...</translation>
    </message>
    <message>
        <source>Sub File Name</source>
        <translation>分割ファイル名</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>SGF Files(*.sgf)</source>
        <translation>SGF ファイル(*.sgf)</translation>
    </message>
    <message>
        <source>Choose the folder to save to first.</source>
        <translation>先に保存先のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 games written.</source>
        <translation>%1 局を書き出しました。</translation>
    </message>
    <message>
        <source>The text from byte %1 on closes no game and was not written.</source>
        <translation>%1 バイト目以降のテキストは対局が閉じていないため、書き出しませんでした。</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::TryPlayWindow</name>
    <message>
        <source>Try Play In New Window</source>
        <translation>新しいウィンドウで試し打ち</translation>
    </message>
    <message>
        <source>Please Input Play(Fuseki)</source>
        <translation>布石を入力してください</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>開始局面に戻す</translation>
    </message>
    <message>
        <source>No Match Order</source>
        <translation>手順を問わない</translation>
    </message>
    <message>
        <source>No Match Black</source>
        <translation>黒石を無視</translation>
    </message>
    <message>
        <source>No Match White</source>
        <translation>白石を無視</translation>
    </message>
    <message>
        <source>Search Steps</source>
        <translation>検索する手数</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Keep the tried line as a variation of the record</source>
        <translation>試した手順を棋譜の変化として残す</translation>
    </message>
    <message>
        <source>There is no new move to keep.</source>
        <translation>残す新しい手がありません。</translation>
    </message>
    <message>
        <source>The position this window started from is no longer in the record; the line cannot be kept.</source>
        <translation>このウィンドウを開いた局面が棋譜にもうないため、手順を残せません。</translation>
    </message>
    <message>
        <source>The line cannot be added to the record now.</source>
        <translation>今はこの手順を棋譜に追加できません。</translation>
    </message>
    <message>
        <source>Please enter an integer between 1 and 500.</source>
        <translation>1 から 500 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::UniteSgfDialog</name>
    <message>
        <source>Unite SGF File</source>
        <translation>SGF ファイルの結合</translation>
    </message>
    <message>
        <source>Select SGF Folder</source>
        <translation>SGF フォルダーを選択</translation>
    </message>
    <message>
        <source>Save To...</source>
        <translation>保存先...</translation>
    </message>
    <message>
        <source>Unite</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Choose the file to save to first.</source>
        <translation>先に保存先のファイルを選んでください。</translation>
    </message>
    <message>
        <source>SGF Files</source>
        <translation>SGF ファイル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>完了しました</translation>
    </message>
</context>
</TS>
