<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Smart Game Format File</source>
        <translation>Smart Game Format 棋譜檔</translation>
    </message>
    <message>
        <source>Neostone Record File </source>
        <translation>Neostone 棋譜檔 </translation>
    </message>
    <message>
        <source>Same As SGF File</source>
        <translation>與 SGF 檔相同</translation>
    </message>
    <message>
        <source>Man Record File</source>
        <translation>Man 棋譜檔</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GOS)</source>
        <translation>線上圍棋服務的棋譜檔 (GOS)</translation>
    </message>
    <message>
        <source>Record File of an Online Go Server (NGF)</source>
        <translation>線上圍棋伺服器的棋譜檔 (NGF)</translation>
    </message>
    <message>
        <source>Japan Record File</source>
        <translation>日本棋譜檔</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GO)</source>
        <translation>線上圍棋服務的棋譜檔 (GO)</translation>
    </message>
    <message>
        <source>VanteloKifuStudio Index File</source>
        <translation>VanteloKifuStudio 索引檔</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GIB)</source>
        <translation>線上圍棋服務的棋譜檔 (GIB)</translation>
    </message>
    <message>
        <source>VanteloKifuStudio File</source>
        <translation>VanteloKifuStudio 檔案</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (BF)</source>
        <translation>線上圍棋服務的棋譜檔 (BF)</translation>
    </message>
    <message>
        <source>Record File of an Online Go Service (GOM)</source>
        <translation>線上圍棋服務的棋譜檔 (GOM)</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>無法建立 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2</source>
        <translation>無法讀取 %1：此路徑為%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>GoSet.ini has no path to be saved to</source>
        <translation>沒有可儲存 GoSet.ini 的路徑</translation>
    </message>
    <message>
        <source>Please Visit VanteloKifuStudio Homepage And Download %1 File</source>
        <translation>請造訪 VanteloKifuStudio 網站並下載 %1 檔案</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>管道 (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>非一般檔案</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: it is %2</source>
        <translation>無法寫入 %1：此路徑為%2</translation>
    </message>
    <message>
        <source>cannot create a file beside %1: %2</source>
        <translation>無法在 %1 旁建立檔案：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>無法取代 %1：%2</translation>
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
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory for %2</source>
        <translation>無法讀取 %1：記憶體不足，無法容納 %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, more than the limit of %3 (VANTO_RECORD_SIZE_LIMIT)</source>
        <translation>無法讀取 %1：檔案大小為 %2，超過上限 %3 (VANTO_RECORD_SIZE_LIMIT)</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>記憶體不足，無法讀取 %1</translation>
    </message>
    <message>
        <source>%1 is too large to read</source>
        <translation>%1 太大，無法讀取</translation>
    </message>
    <message>
        <source>no writer for this record kind</source>
        <translation>不支援寫出這種棋譜格式</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>the colour depth must be 1, 4, 8 or 24 bits</source>
        <translation>色彩深度必須是 1、4、8 或 24 位元</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>圖片是空的</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>圖片太大，無法存成 BMP 檔</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>SGF File</source>
        <translation>SGF 檔</translation>
    </message>
    <message>
        <source>VLO File</source>
        <translation>VLO 檔</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>對局資訊</translation>
    </message>
    <message>
        <source>Jump to # Move</source>
        <translation>跳到第幾手</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Tenuki</source>
        <translation>脫先</translation>
    </message>
    <message>
        <source>Add Branch</source>
        <translation>加入分支</translation>
    </message>
    <message>
        <source>Move Numbers</source>
        <translation>手數</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>復原 %1(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>重做 %1(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Turn to Next Diagram</source>
        <translation>由此換下一譜</translation>
    </message>
    <message>
        <source>Try Play</source>
        <translation>試下</translation>
    </message>
    <message>
        <source>Input Letters</source>
        <translation>輸入字母</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>字母：</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>擺放棋子</translation>
    </message>
    <message>
        <source>Please try one more time, OK?</source>
        <translation>請再試一次，好嗎？</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Point:Black:%1,White:%2</source>
        <translation>數子：黑 %1，白 %2</translation>
    </message>
    <message>
        <source>Territory+Take:Black:%1 White:%2</source>
        <translation>數目+提子：黑 %1，白 %2</translation>
    </message>
    <message>
        <source>Black Rank:%1</source>
        <translation>黑方：%1</translation>
    </message>
    <message>
        <source>White Rank:%1</source>
        <translation>白方：%1</translation>
    </message>
    <message>
        <source>China Rule (Point, Komi) :</source>
        <translation>中國規則(數子，含貼目)：</translation>
    </message>
    <message>
        <source>Japan Rule (Territory, Take, Komi) :</source>
        <translation>日本規則(數目、提子，含貼目)：</translation>
    </message>
    <message>
        <source>Right Area: Row: %1 Column: %2 Value: %3</source>
        <translation>右側區域：第 %1 列 第 %2 欄 值：%3</translation>
    </message>
    <message>
        <source>Left Area: Row: %1 Column: %2 Value: %3</source>
        <translation>左側區域：第 %1 列 第 %2 欄 值：%3</translation>
    </message>
    <message>
        <source>Input is no valid:</source>
        <translation>輸入無效：</translation>
    </message>
    <message>
        <source>And~ %1</source>
        <translation>以及 %1</translation>
    </message>
    <message>
        <source>Repeat;</source>
        <translation>重複；</translation>
    </message>
    <message>
        <source>Repeat Input:</source>
        <translation>重複輸入：</translation>
    </message>
    <message>
        <source>No Input:</source>
        <translation>未輸入：</translation>
    </message>
    <message>
        <source>Input Right</source>
        <translation>輸入正確</translation>
    </message>
    <message>
        <source>That preset Stone is no exist, please change your setting  </source>
        <translation>該預置棋子不存在，請修改設定  </translation>
    </message>
    <message>
        <source>That previous game record stone is no exist, please change your setting  </source>
        <translation>該前譜棋子不存在，請修改設定  </translation>
    </message>
    <message>
        <source>Node Name</source>
        <translation>節點名稱</translation>
    </message>
    <message>
        <source>Figure %1</source>
        <translation>第 %1 譜</translation>
    </message>
    <message>
        <source>Figure %1 (%2-%3)</source>
        <translation>第 %1 譜 (%2-%3)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 is not an index file (its first line is not &quot;%2&quot;)</source>
        <translation>%1 不是索引檔（第一行不是「%2」）</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是資料夾</translation>
    </message>
    <message>
        <source>%1 is missing (run &quot;vanto-cli library init&quot; or start Vanto once)</source>
        <translation>找不到 %1（請執行「vanto-cli library init」或先啟動一次 Vanto）</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 已損壞：%2</translation>
    </message>
    <message>
        <source>%1 is no library file (no table %2)</source>
        <translation>%1 不是棋譜庫檔案（沒有資料表 %2）</translation>
    </message>
    <message>
        <source>%1 has no directory row</source>
        <translation>%1 沒有目錄列</translation>
    </message>
    <message>
        <source>the copy of %1 is incomplete</source>
        <translation>%1 的副本不完整</translation>
    </message>
    <message>
        <source>%1 index rows without their data row</source>
        <translation>%1 個索引列沒有對應的資料列</translation>
    </message>
    <message>
        <source>%1 data rows without their index row</source>
        <translation>%1 個資料列沒有對應的索引列</translation>
    </message>
    <message>
        <source>%1 records whose sizes disagree</source>
        <translation>%1 份棋譜的大小不一致</translation>
    </message>
    <message>
        <source>%1 teaching records whose sizes disagree</source>
        <translation>%1 份教材的大小不一致</translation>
    </message>
    <message>
        <source>the game library holds no record %1</source>
        <translation>棋譜庫中沒有棋譜 %1</translation>
    </message>
    <message>
        <source>the teaching library holds no record %1</source>
        <translation>教材庫中沒有棋譜 %1</translation>
    </message>
    <message>
        <source>the game library has no directory row</source>
        <translation>棋譜庫沒有目錄列</translation>
    </message>
    <message>
        <source>the teaching library has no directory row</source>
        <translation>教材庫沒有目錄列</translation>
    </message>
    <message>
        <source>cannot replace %1 by %2</source>
        <translation>無法以 %2 取代 %1</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>cannot flush %1</source>
        <translation>無法將 %1 寫入磁碟</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>無法將 %1 複製到 %2</translation>
    </message>
    <message>
        <source>a replacement must stay in %1</source>
        <translation>取代用的檔案必須位於 %1 內</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 已經存在</translation>
    </message>
    <message>
        <source>%1 is no update file (no table %2)</source>
        <translation>%1 不是更新檔（沒有資料表 %2）</translation>
    </message>
    <message>
        <source>cannot make a temporary folder</source>
        <translation>無法建立暫存資料夾</translation>
    </message>
    <message>
        <source>the move index cannot be written</source>
        <translation>無法寫入著手索引</translation>
    </message>
    <message>
        <source>a pattern stone lies off the 19-line board</source>
        <translation>棋形中有棋子位於 19 路棋盤之外</translation>
    </message>
    <message>
        <source>Search Steps must lie between 1 and 500</source>
        <translation>搜尋手數必須在 1 到 500 之間</translation>
    </message>
    <message>
        <source>a move needs a colour: &quot;%1&quot;</source>
        <translation>著手必須指定顏色：「%1」</translation>
    </message>
    <message>
        <source>unknown colour in &quot;%1&quot; (B, W, AB or AW)</source>
        <translation>「%1」中的顏色無法辨識（B、W、AB 或 AW）</translation>
    </message>
    <message>
        <source>not a point of the 19-line board: &quot;%1&quot;</source>
        <translation>不是 19 路棋盤上的點：「%1」</translation>
    </message>
    <message>
        <source>%1: not enough memory for this record</source>
        <translation>%1：記憶體不足，無法容納這份棋譜</translation>
    </message>
    <message>
        <source>%1: the record is too large</source>
        <translation>%1：棋譜太大</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>no row to exchange with</source>
        <translation>沒有可以交換位置的列</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 不是資料夾</translation>
    </message>
    <message>
        <source>record %1 is the first of its item</source>
        <translation>棋譜 %1 已是所屬項目的第一份</translation>
    </message>
    <message>
        <source>record %1 is the last of its item</source>
        <translation>棋譜 %1 已是所屬項目的最後一份</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>瀏覽(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Operating</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>M&amp;ark</source>
        <translation>標記(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>棋譜庫(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>網路對弈(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>O&amp;ption</source>
        <translation>選項(&amp;P)</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>音樂(&amp;U)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>語言(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近開啟的檔案</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新增(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開啟(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Edit	Ctrl+E</source>
        <translation>輸入棋譜(&amp;E)	Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>儲存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>Save As &amp;Image...</source>
        <translation>另存為圖片(&amp;I)...</translation>
    </message>
    <message>
        <source>Create Index &amp;File...</source>
        <translation>建立索引檔(&amp;F)...</translation>
    </message>
    <message>
        <source>Save As N&amp;GF File</source>
        <translation>另存為 NGF 檔(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Copy SGF to Clipboard</source>
        <translation>複製 SGF 到剪貼簿(&amp;C)</translation>
    </message>
    <message>
        <source>Pas&amp;te SGF</source>
        <translation>貼上 SGF(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>列印(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>預覽列印(&amp;V)...</translation>
    </message>
    <message>
        <source>Print Game as &amp;Figures...</source>
        <translation>以譜圖列印棋譜(&amp;F)...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>列印設定(&amp;U)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>復原(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>重做(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Go Game &amp;Information...	Ctrl+I</source>
        <translation>對局資訊(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>Input &amp;Test	Ctrl+T</source>
        <translation>檢查輸入(&amp;T)	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen and &amp;Re-enter	Ctrl+R    </source>
        <translation>清除畫面並重新輸入(&amp;C)	Ctrl+R    </translation>
    </message>
    <message>
        <source>&amp;Unite Diagrams</source>
        <translation>合併各譜(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Previous Diagram</source>
        <translation>上一譜(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Diagram</source>
        <translation>下一譜(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Set Become Previous Diagram</source>
        <translation>設為前譜棋子(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Become Pre-set Diagram</source>
        <translation>設為預置棋子(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel Setting</source>
        <translation>取消設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Previous Move	F5</source>
        <translation>上一手(&amp;P)	F5</translation>
    </message>
    <message>
        <source>Next &amp;Move	F6</source>
        <translation>下一手(&amp;M)	F6</translation>
    </message>
    <message>
        <source>&amp;First Move	F11</source>
        <translation>最初一手(&amp;F)	F11</translation>
    </message>
    <message>
        <source>&amp;Last Move	F12</source>
        <translation>最後一手(&amp;L)	F12</translation>
    </message>
    <message>
        <source>P&amp;revious &amp;Variation  	F7</source>
        <translation>上一個變化(&amp;R)  	F7</translation>
    </message>
    <message>
        <source>&amp;Next Variation	F8</source>
        <translation>下一個變化(&amp;N)	F8</translation>
    </message>
    <message>
        <source>Previous &amp;Comment	F9</source>
        <translation>上一個註解(&amp;C)	F9</translation>
    </message>
    <message>
        <source>Next C&amp;omment	F10</source>
        <translation>下一個註解(&amp;O)	F10</translation>
    </message>
    <message>
        <source>&amp;Jump to # Move...</source>
        <translation>跳到第幾手(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Automatic Play	Ctrl+U</source>
        <translation>自動打譜(&amp;A)	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Insert Mode...</source>
        <translation>插入模式(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Modify Mode...	Ctrl+M</source>
        <translation>修改模式(&amp;M)...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Variation Mode...	Ctrl+A</source>
        <translation>變化模式(&amp;V)...	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Reruri Mode	Ctrl+W</source>
        <translation>Reruri 模式(&amp;R)	Ctrl+W</translation>
    </message>
    <message>
        <source>Variation Move Number &amp;Re-count Mode</source>
        <translation>變化手數重新計數模式(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Show Variation Mode	Ctrl+D</source>
        <translation>顯示變化模式(&amp;S)	Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Next Mode</source>
        <translation>顯示下一手模式(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o Show Variation Mode</source>
        <translation>不顯示變化模式(&amp;O)</translation>
    </message>
    <message>
        <source>Net &amp;Play Assistant Mode</source>
        <translation>網路對弈助手模式(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Exchange Move</source>
        <translation>交換落子方(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Turn to Next Diagram</source>
        <translation>由此換下一譜(&amp;T)</translation>
    </message>
    <message>
        <source>Try Play in New &amp;Window</source>
        <translation>在新視窗試下(&amp;W)</translation>
    </message>
    <message>
        <source>Tenu&amp;ki</source>
        <translation>脫先(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Rotate Board</source>
        <translation>旋轉棋盤(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Vertical Rotate Board</source>
        <translation>上下翻轉棋盤(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Horizontal Rotate Board</source>
        <translation>左右翻轉棋盤(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selecting Board Area to Cut</source>
        <translation>選取棋盤區域(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Repeat Previous Selection</source>
        <translation>重複上次選取(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;All Board as Image...</source>
        <translation>將整個棋盤存為圖片(&amp;A)...</translation>
    </message>
    <message>
        <source>Co&amp;py All Board to Clipboard</source>
        <translation>複製整個棋盤到剪貼簿(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save Selection Area as Image...</source>
        <translation>將選取區域存為圖片(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Copy Selection Area to Clipboard</source>
        <translation>複製選取區域到剪貼簿(&amp;C)</translation>
    </message>
    <message>
        <source>Save All Board as Black  &amp;White Image...</source>
        <translation>將整個棋盤存為黑白圖片(&amp;W)...</translation>
    </message>
    <message>
        <source>Cop&amp;y All Board as Black White Image to Clipboard</source>
        <translation>以黑白圖片複製整個棋盤到剪貼簿(&amp;Y)</translation>
    </message>
    <message>
        <source>Save Selection Area as &amp;Black White Image...</source>
        <translation>將選取區域存為黑白圖片(&amp;B)...</translation>
    </message>
    <message>
        <source>C&amp;opy Selection Area Black White to Clipboard</source>
        <translation>以黑白圖片複製選取區域到剪貼簿(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Delete a Branch or Node	Ctrl+Del</source>
        <translation>刪除分支或節點(&amp;D)	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Count Territory</source>
        <translation>點目(&amp;C)</translation>
    </message>
    <message>
        <source>D&amp;isplay Dead Stone</source>
        <translation>顯示被提的棋子(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Add Stone...        </source>
        <translation>擺放棋子(&amp;A)...        </translation>
    </message>
    <message>
        <source>Add &amp;Triange Label...</source>
        <translation>加三角標記(&amp;T)...</translation>
    </message>
    <message>
        <source>Add &amp;Square Label...</source>
        <translation>加方塊標記(&amp;S)...</translation>
    </message>
    <message>
        <source>Add &amp;X Label...</source>
        <translation>加 X 標記(&amp;X)...</translation>
    </message>
    <message>
        <source>Add &amp;Circle Label...</source>
        <translation>加圓圈標記(&amp;C)...</translation>
    </message>
    <message>
        <source>Add &amp;Letter Label...</source>
        <translation>加字母標記(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Blank Any Markers</source>
        <translation>清除所有標記(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;View Library	Ctrl+L</source>
        <translation>檢視棋譜庫(&amp;V)	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Previous Record</source>
        <translation>上一份棋譜(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Record</source>
        <translation>下一份棋譜(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Train Life and Death	Ctrl+G</source>
        <translation>死活練習(&amp;T)	Ctrl+G</translation>
    </message>
    <message>
        <source>Backup &amp;Go Library...</source>
        <translation>備份棋譜庫(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Backup Teach Library...  </source>
        <translation>備份教材庫(&amp;B)...  </translation>
    </message>
    <message>
        <source>&amp;Load Go Library...</source>
        <translation>載入棋譜庫(&amp;L)...</translation>
    </message>
    <message>
        <source>L&amp;oad Teach Library...</source>
        <translation>載入教材庫(&amp;O)...</translation>
    </message>
    <message>
        <source>Co&amp;mpress Go Library</source>
        <translation>壓縮棋譜庫(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Compress Teach Library</source>
        <translation>壓縮教材庫(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;UpDate Library</source>
        <translation>更新棋譜庫(&amp;U)</translation>
    </message>
    <message>
        <source>Network----&amp;Listen...</source>
        <translation>網路----等待對手連線(&amp;L)...</translation>
    </message>
    <message>
        <source>Network----&amp;Connect...</source>
        <translation>網路----連線到對手(&amp;C)...</translation>
    </message>
    <message>
        <source>E&amp;xit Network</source>
        <translation>結束網路對弈(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Select Stone</source>
        <translation>交換執子顏色(&amp;S)</translation>
    </message>
    <message>
        <source>Select Play &amp;First(Black)</source>
        <translation>選擇先行(黑方)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Rollback</source>
        <translation>悔棋(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;esign</source>
        <translation>認輸(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新對局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Adjourned</source>
        <translation>封盤(&amp;A)</translation>
    </message>
    <message>
        <source>Resu&amp;me...</source>
        <translation>續盤(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <translation>結束對局(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Batch Convert Processing...  </source>
        <translation>批次轉換格式(&amp;B)...  </translation>
    </message>
    <message>
        <source>&amp;Split SGF...</source>
        <translation>分割 SGF(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Unite SGF</source>
        <translation>合併 SGF(&amp;U)</translation>
    </message>
    <message>
        <source>Standard &amp;Tool Bar     </source>
        <translation>標準工具列(&amp;T)     </translation>
    </message>
    <message>
        <source>&amp;Library Bar</source>
        <translation>棋譜庫工具列(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Marker Bar</source>
        <translation>標記工具列(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Bar</source>
        <translation>移動工具列(&amp;O)</translation>
    </message>
    <message>
        <source>Mo&amp;de Bar</source>
        <translation>模式工具列(&amp;D)</translation>
    </message>
    <message>
        <source>O&amp;perating Bar</source>
        <translation>操作工具列(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>狀態列(&amp;S)</translation>
    </message>
    <message>
        <source>Set Game &amp;Board Size...</source>
        <translation>設定棋盤大小(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>播放音效(&amp;P)</translation>
    </message>
    <message>
        <source>Set &amp;Coordinate</source>
        <translation>顯示座標(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Marking Stone</source>
        <translation>顯示棋子手數(&amp;M)</translation>
    </message>
    <message>
        <source>S&amp;et Board...        </source>
        <translation>棋盤設定(&amp;E)...        </translation>
    </message>
    <message>
        <source>Edit Font...</source>
        <translation>編輯字型...</translation>
    </message>
    <message>
        <source>&amp;Stone Font...</source>
        <translation>棋子字型(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Printing Font...</source>
        <translation>列印字型(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Default Font</source>
        <translation>預設字型(&amp;D)</translation>
    </message>
    <message>
        <source>Set &amp;Autoplay Interval...</source>
        <translation>設定自動打譜間隔(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File Associations...</source>
        <translation>檔案關聯(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Other Setting...</source>
        <translation>其他設定(&amp;O)...</translation>
    </message>
    <message>
        <source>Full Screen &amp;Display	Ctrl+F</source>
        <translation>全螢幕顯示(&amp;D)	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Select Music...</source>
        <translation>選擇音樂(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Play Music</source>
        <translation>播放音樂(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top Music              </source>
        <translation>停止音樂(&amp;T)              </translation>
    </message>
    <message>
        <source>&amp;Contents    F1 </source>
        <translation>說明內容(&amp;C)    F1 </translation>
    </message>
    <message>
        <source>&amp;About VanteloKifuStudio</source>
        <translation>關於 VanteloKifuStudio(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Visiting Webpage   </source>
        <translation>造訪網站(&amp;V)   </translation>
    </message>
    <message>
        <source>Standard ToolBar</source>
        <translation>標準工具列</translation>
    </message>
    <message>
        <source>Library Tool Bar</source>
        <translation>棋譜庫工具列</translation>
    </message>
    <message>
        <source>Movement bar</source>
        <translation>移動工具列</translation>
    </message>
    <message>
        <source>Mode bar</source>
        <translation>模式工具列</translation>
    </message>
    <message>
        <source>Operating bar</source>
        <translation>操作工具列</translation>
    </message>
    <message>
        <source>Labeling bar</source>
        <translation>標記工具列</translation>
    </message>
    <message>
        <source>Fast &amp;Backward</source>
        <translation>快退(&amp;B)</translation>
    </message>
    <message>
        <source>Fast &amp;Forward</source>
        <translation>快進(&amp;F)</translation>
    </message>
    <message>
        <source>Board Key Left</source>
        <translation>棋盤游標左移</translation>
    </message>
    <message>
        <source>Board Key Right</source>
        <translation>棋盤游標右移</translation>
    </message>
    <message>
        <source>Board Key Up</source>
        <translation>棋盤游標上移</translation>
    </message>
    <message>
        <source>Board Key Down</source>
        <translation>棋盤游標下移</translation>
    </message>
    <message>
        <source>&amp;Turn to Main Diagram</source>
        <translation>回到主譜(&amp;T)</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>All Go Files</source>
        <translation>所有棋譜檔案</translation>
    </message>
    <message>
        <source>SGF MGT VLO Files</source>
        <translation>SGF MGT VLO 檔案</translation>
    </message>
    <message>
        <source>NGF UGF Files</source>
        <translation>NGF UGF 檔案</translation>
    </message>
    <message>
        <source>BDX GOS Files</source>
        <translation>BDX GOS 檔案</translation>
    </message>
    <message>
        <source>IGO ISHI Files</source>
        <translation>IGO ISHI 檔案</translation>
    </message>
    <message>
        <source>MAN GIB Files</source>
        <translation>MAN GIB 檔案</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>Our Side Name:%1</source>
        <translation>我方名稱：%1</translation>
    </message>
    <message>
        <source>Local Computer IP Address:%1</source>
        <translation>本機 IP 位址：%1</translation>
    </message>
    <message>
        <source>Waiting oppoent to connect......</source>
        <translation>正在等待對手連線......</translation>
    </message>
    <message>
        <source>Connecting to Opponent computer......</source>
        <translation>正在連線到對手的電腦......</translation>
    </message>
    <message>
        <source>Opponent Name:%1</source>
        <translation>對手名稱：%1</translation>
    </message>
    <message>
        <source>Opponent IP Address:%1</source>
        <translation>對手 IP 位址：%1</translation>
    </message>
    <message>
        <source>Tenuki</source>
        <translation>脫先</translation>
    </message>
    <message>
        <source>Opponent no allow you to undo</source>
        <translation>對手不同意你悔棋</translation>
    </message>
    <message>
        <source>Oppoent resign</source>
        <translation>對手認輸</translation>
    </message>
    <message>
        <source>Opponent request to adjourn</source>
        <translation>對手要求封盤</translation>
    </message>
    <message>
        <source>Opponent propose to end the game  </source>
        <translation>對手提議結束對局  </translation>
    </message>
    <message>
        <source>Oppoent request to open a new game  </source>
        <translation>對手要求開始新對局  </translation>
    </message>
    <message>
        <source>Opponent reject to resume the game  </source>
        <translation>對手拒絕續盤  </translation>
    </message>
    <message>
        <source>Opponent cancel to resume the game  </source>
        <translation>對手取消續盤  </translation>
    </message>
    <message>
        <source>Opponent request to undo 1 move, are you agree?</source>
        <translation>對手要求悔棋一手，你同意嗎？</translation>
    </message>
    <message>
        <source>Opponent request to resume the game, are you agree?</source>
        <translation>對手要求續盤，你同意嗎？</translation>
    </message>
    <message>
        <source>Waiting for opponent retrieve back the game record......</source>
        <translation>正在等待對手取回棋譜......</translation>
    </message>
    <message>
        <source>Opponent is agree to resume the adjoured game, please select the game record.</source>
        <translation>對手同意續下封盤的對局，請選擇棋譜。</translation>
    </message>
    <message>
        <source>Lading the file......</source>
        <translation>正在載入檔案......</translation>
    </message>
    <message>
        <source>The game has more than 1000 moves and cannot be resumed over the network.</source>
        <translation>這盤棋超過 1000 手，無法透過網路續盤。</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>棋譜已修改，是否儲存？</translation>
    </message>
    <message>
        <source>Our Move</source>
        <translation>輪我方下</translation>
    </message>
    <message>
        <source>Opponent Move</source>
        <translation>輪對手下</translation>
    </message>
    <message>
        <source>I think you are better resign!</source>
        <translation>我看你還是認輸吧！</translation>
    </message>
    <message>
        <source>Please move faster!</source>
        <translation>請下快一點！</translation>
    </message>
    <message>
        <source>This move is really good!</source>
        <translation>這手棋真好！</translation>
    </message>
    <message>
        <source>Good to you!</source>
        <translation>你好！</translation>
    </message>
    <message>
        <source>Good Tesuji Move!</source>
        <translation>好手筋！</translation>
    </message>
    <message>
        <source>Interesting Move!</source>
        <translation>有趣的一手！</translation>
    </message>
    <message>
        <source>Good Move!</source>
        <translation>好棋！</translation>
    </message>
    <message>
        <source>Bad Move!</source>
        <translation>惡手！</translation>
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
        <translation>有趣的一手</translation>
    </message>
    <message>
        <source>In black Favor</source>
        <translation>黑方有利</translation>
    </message>
    <message>
        <source>Black Favor</source>
        <translation>黑方優勢</translation>
    </message>
    <message>
        <source>In white favor</source>
        <translation>白方有利</translation>
    </message>
    <message>
        <source>White Favor</source>
        <translation>白方優勢</translation>
    </message>
    <message>
        <source>Bad move</source>
        <translation>惡手</translation>
    </message>
    <message>
        <source>Bad Move</source>
        <translation>惡手</translation>
    </message>
    <message>
        <source>Local point good move</source>
        <translation>手筋</translation>
    </message>
    <message>
        <source>Situation is running smooth so far</source>
        <translation>到目前為止局勢平穩</translation>
    </message>
    <message>
        <source>Situation is running smooth sofar</source>
        <translation>到目前為止局勢平穩</translation>
    </message>
    <message>
        <source>Difficult to judge situation favor which size</source>
        <translation>形勢難以判斷</translation>
    </message>
    <message>
        <source>Situation now is entry into cticial phase</source>
        <translation>局勢進入關鍵階段</translation>
    </message>
    <message>
        <source>Situation now entry into important phase</source>
        <translation>局勢進入重要階段</translation>
    </message>
    <message>
        <source>this is a library index file, not a record; open it from the library</source>
        <translation>這是棋譜庫的索引檔，不是棋譜；請從棋譜庫開啟</translation>
    </message>
    <message>
        <source>Failed to read the file</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>賽事</translation>
    </message>
    <message>
        <source>Game Round</source>
        <translation>輪次</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>Result : </source>
        <translation>結果: </translation>
    </message>
    <message>
        <source>Black Team</source>
        <translation>黑方隊伍</translation>
    </message>
    <message>
        <source>White Team</source>
        <translation>白方隊伍</translation>
    </message>
    <message>
        <source>Game Rule</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>Time Rule</source>
        <translation>用時規定</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>貼目</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>讓子</translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation>棋譜名稱</translation>
    </message>
    <message>
        <source>Record Source</source>
        <translation>棋譜來源</translation>
    </message>
    <message>
        <source>Commented By</source>
        <translation>評註者</translation>
    </message>
    <message>
        <source>Record By</source>
        <translation>記錄者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>Backgound Information</source>
        <translation>背景資訊</translation>
    </message>
    <message>
        <source>the file is too short to be a record</source>
        <translation>檔案太短，不是棋譜</translation>
    </message>
    <message>
        <source>the file is of no known record format</source>
        <translation>檔案不屬於任何已知的棋譜格式</translation>
    </message>
    <message>
        <source>no game information found</source>
        <translation>找不到對局資訊</translation>
    </message>
    <message>
        <source>the file holds no record</source>
        <translation>檔案中沒有棋譜</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>黑中盤勝</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>白中盤勝</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>黑超時勝</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>白超時勝</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>黑判勝</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>白判勝</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑勝</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白勝</translation>
    </message>
    <message>
        <source>Black wins by %1 point</source>
        <translation>黑勝 %1 目</translation>
    </message>
    <message>
        <source>Black wins by %1 points</source>
        <translation>黑勝 %1 目</translation>
    </message>
    <message>
        <source>White wins by %1 point</source>
        <translation>白勝 %1 目</translation>
    </message>
    <message>
        <source>White wins by %1 points</source>
        <translation>白勝 %1 目</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>和棋</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>1 file could not be read: %1</source>
        <translation>有 1 個檔案無法讀取：%1</translation>
    </message>
    <message>
        <source>%1 files could not be read: %2</source>
        <translation>有 %1 個檔案無法讀取：%2</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>Search Event</source>
        <translation>搜尋賽事</translation>
    </message>
    <message>
        <source>Search Other Info</source>
        <translation>搜尋其他資訊</translation>
    </message>
    <message>
        <source>Exact Match</source>
        <translation>完全符合</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search Title</source>
        <translation>搜尋標題</translation>
    </message>
    <message>
        <source>Search Key Words</source>
        <translation>搜尋關鍵字</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1：不是資料夾</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>這是資料夾</translation>
    </message>
    <message>
        <source>%1 file could not be read: %2</source>
        <translation>有 %1 個檔案無法讀取：%2</translation>
    </message>
    <message>
        <source>%1 files could not be read: %2</source>
        <translation>有 %1 個檔案無法讀取：%2</translation>
    </message>
    <message>
        <source>%1: holds no complete game</source>
        <translation>%1：沒有完整的對局</translation>
    </message>
    <message>
        <source>the file name &quot;%1&quot; must not hold a &apos;/&apos;</source>
        <translation>檔案名稱「%1」不可包含「/」</translation>
    </message>
    <message>
        <source>piece %1 would replace the source file %2; choose another folder or file name</source>
        <translation>第 %1 個分割檔會取代來源檔案 %2；請選擇其他資料夾或檔案名稱</translation>
    </message>
    <message>
        <source>%1: holds no readable SGF file</source>
        <translation>%1：沒有可讀取的 SGF 檔</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardController</name>
    <message>
        <source>Board &amp;Bar</source>
        <translation>棋盤工具列(&amp;B)</translation>
    </message>
    <message>
        <source>Board Button &amp;Pane</source>
        <translation>棋盤按鈕面板(&amp;P)</translation>
    </message>
    <message>
        <source>The board cannot be turned: a point would leave the board.</source>
        <translation>無法翻轉棋盤：有棋子會落到棋盤外。</translation>
    </message>
    <message>
        <source>%1 (Black)  VS  %2 (White)</source>
        <translation>%1 (黑)  VS  %2 (白)</translation>
    </message>
    <message>
        <source>Move %1    Black to play</source>
        <translation>第 %1 手    輪黑方下</translation>
    </message>
    <message>
        <source>Move %1    White to play</source>
        <translation>第 %1 手    輪白方下</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>點目中</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardFrame</name>
    <message>
        <source>Node name</source>
        <translation>節點名稱</translation>
    </message>
    <message>
        <source>The name of the current move or branch</source>
        <translation>目前這一手或分支的名稱</translation>
    </message>
    <message>
        <source>First move</source>
        <translation>最初一手</translation>
    </message>
    <message>
        <source>Previous move</source>
        <translation>上一手</translation>
    </message>
    <message>
        <source>Back 10 moves</source>
        <translation>後退 10 手</translation>
    </message>
    <message>
        <source>Go to move...</source>
        <translation>跳到第幾手...</translation>
    </message>
    <message>
        <source>Forward 10 moves</source>
        <translation>前進 10 手</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>下一手</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>最後一手</translation>
    </message>
    <message>
        <source>Previous variation</source>
        <translation>上一個變化</translation>
    </message>
    <message>
        <source>Next variation</source>
        <translation>下一個變化</translation>
    </message>
    <message>
        <source>Previous comment</source>
        <translation>上一個註解</translation>
    </message>
    <message>
        <source>Next comment</source>
        <translation>下一個註解</translation>
    </message>
    <message>
        <source>Automatic play</source>
        <translation>自動打譜</translation>
    </message>
    <message>
        <source>Variation mode</source>
        <translation>變化模式</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>插入模式</translation>
    </message>
    <message>
        <source>Edit mode</source>
        <translation>修改模式</translation>
    </message>
    <message>
        <source>New record entering mode</source>
        <translation>新棋譜輸入模式</translation>
    </message>
    <message>
        <source>Reruri mode</source>
        <translation>Reruri 模式</translation>
    </message>
    <message>
        <source>Show variation mode</source>
        <translation>顯示變化模式</translation>
    </message>
    <message>
        <source>No show variation mode</source>
        <translation>不顯示變化模式</translation>
    </message>
    <message>
        <source>Show next mode</source>
        <translation>顯示下一手模式</translation>
    </message>
    <message>
        <source>Variation re-count mode</source>
        <translation>變化手數重新計數模式</translation>
    </message>
    <message>
        <source>Train life and death</source>
        <translation>死活練習</translation>
    </message>
    <message>
        <source>Move numbers</source>
        <translation>手數</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Board settings...</source>
        <translation>棋盤設定...</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Game information...</source>
        <translation>對局資訊...</translation>
    </message>
    <message>
        <source>Open the most recent file</source>
        <translation>開啟最近的檔案</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>棋譜庫</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>上一份棋譜</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>下一份棋譜</translation>
    </message>
    <message>
        <source>Try play in a new window</source>
        <translation>在新視窗試下</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardSettingsDialog</name>
    <message>
        <source>Setting Game Board</source>
        <translation>棋盤設定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盤</translation>
    </message>
    <message>
        <source>Inside Board</source>
        <translation>內建棋盤</translation>
    </message>
    <message>
        <source>Board Pattern %1</source>
        <translation>棋盤樣式 %1</translation>
    </message>
    <message>
        <source>Monotone Board</source>
        <translation>單色棋盤</translation>
    </message>
    <message>
        <source>Custom Board</source>
        <translation>自訂棋盤</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>棋子</translation>
    </message>
    <message>
        <source>Inside Stone</source>
        <translation>內建棋子</translation>
    </message>
    <message>
        <source>Stone Type %1</source>
        <translation>棋子樣式 %1</translation>
    </message>
    <message>
        <source>Monotone Stone</source>
        <translation>單色棋子</translation>
    </message>
    <message>
        <source>Custom Stone</source>
        <translation>自訂棋子</translation>
    </message>
    <message>
        <source>Custom Black</source>
        <translation>自訂黑子</translation>
    </message>
    <message>
        <source>Custom White</source>
        <translation>自訂白子</translation>
    </message>
    <message>
        <source>Resize Stone</source>
        <translation>調整棋子大小</translation>
    </message>
    <message>
        <source>Grey Grade</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>棋盤顏色</translation>
    </message>
    <message>
        <source>3D Line</source>
        <translation>立體線條</translation>
    </message>
    <message>
        <source>Coordiante</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Wide Lines</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>Big Board</source>
        <translation>大棋盤</translation>
    </message>
    <message>
        <source>The path is too long: %1</source>
        <translation>路徑太長：%1</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>無法讀取圖片：%1</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png);;BMP Files(*.bmp)</source>
        <translation>圖片檔案 (*.bmp *.png);;BMP 檔案(*.bmp)</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::BoardSizeDialog</name>
    <message>
        <source>Setting Board Size</source>
        <translation>設定棋盤大小</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>棋盤大小</translation>
    </message>
    <message>
        <source>Please enter an integer between 3 and 29.</source>
        <translation>請輸入 3 到 29 之間的整數。</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::ButtonOverflow</name>
    <message>
        <source>More buttons</source>
        <translation>更多按鈕</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::DiagramCommands</name>
    <message>
        <source>Input Test</source>
        <translation>檢查輸入</translation>
    </message>
    <message>
        <source>The typed diagram has not been made into a record. Leave diagram input?</source>
        <translation>輸入的譜尚未轉成棋譜。要離開棋譜輸入嗎？</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>棋譜已修改，是否儲存？</translation>
    </message>
    <message>
        <source>%1
Leave diagram input without making a record of the sheet?</source>
        <translation>%1
要離開棋譜輸入，不將這張譜轉成棋譜嗎？</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::DiagramInputView</name>
    <message>
        <source>Preset stone index number:%1</source>
        <translation>預置棋子編號：%1</translation>
    </message>
    <message>
        <source>Index within the records set number:%1</source>
        <translation>棋譜中的手數：%1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigureCommands</name>
    <message>
        <source>Bmp Files(*.bmp)|*.bmp|PNG Files(*.png)|*.png|SVG Files(*.svg)|*.svg|PDF Files(*.pdf)|*.pdf||</source>
        <translation>BMP 檔案(*.bmp)|*.bmp|PNG 檔案(*.png)|*.png|SVG 檔案(*.svg)|*.svg|PDF 檔案(*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>%1 (B) - %2 (W)</source>
        <translation>%1 (黑) - %2 (白)</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>無法使用印表機。</translation>
    </message>
    <message>
        <source>Print Game as Figures</source>
        <translation>以譜圖列印棋譜</translation>
    </message>
    <message>
        <source>Start a new figure every how many moves? (0: at diagram marks only)</source>
        <translation>每隔幾手開始新的一張譜圖？(0：只在換譜標記處)</translation>
    </message>
    <message>
        <source>%1: images are saved as BMP, PNG, SVG or PDF files</source>
        <translation>%1：圖片只能存成 BMP、PNG、SVG 或 PDF 檔</translation>
    </message>
    <message>
        <source>Save game record as image file</source>
        <translation>將棋譜存為圖片檔</translation>
    </message>
    <message>
        <source>There is no board area to save.</source>
        <translation>沒有可儲存的棋盤區域。</translation>
    </message>
    <message>
        <source>Save Board as Image</source>
        <translation>將棋盤存為圖片</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigureFiles</name>
    <message>
        <source>an image is written as PNG or BMP</source>
        <translation>圖片只能寫成 PNG 或 BMP 檔</translation>
    </message>
    <message>
        <source>cannot make the image: %1</source>
        <translation>無法產生圖片：%1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::FigurePainter</name>
    <message>
        <source>Pass: %1</source>
        <translation>虛手：%1</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::HideMarkersDialog</name>
    <message>
        <source>Hide Markers</source>
        <translation>隱藏標記</translation>
    </message>
    <message>
        <source>Re-count Move Number</source>
        <translation>重新計算手數</translation>
    </message>
</context>
<context>
    <name>vanto::board_ui::ImageAttributeDialog</name>
    <message>
        <source>Image Attribute</source>
        <translation>圖片屬性</translation>
    </message>
    <message>
        <source>Game Board Size(Image Resolution)</source>
        <translation>棋盤大小(圖片解析度)</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <translation>色彩深度</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <translation>%1 位元</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CAddFilesDlg</name>
    <message>
        <source>Init Files Index</source>
        <translation>整理檔案清單</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>File Index</source>
        <translation>檔案清單</translation>
    </message>
    <message>
        <source>New File Index</source>
        <translation>新的檔案清單</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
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
        <translation>目錄</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>搜尋(&amp;S)...</translation>
    </message>
    <message>
        <source>Please select either of one:</source>
        <translation>請擇一輸入：</translation>
    </message>
    <message>
        <source>Modify Record Information</source>
        <translation>修改棋譜資訊</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hide the left part</source>
        <translation>隱藏左側窗格</translation>
    </message>
    <message>
        <source>Show the left part</source>
        <translation>顯示左側窗格</translation>
    </message>
    <message>
        <source>Create Item Index</source>
        <translation>建立項目索引</translation>
    </message>
    <message>
        <source>And</source>
        <translation>且</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>&amp;Create Item Index...</source>
        <translation>建立項目索引(&amp;C)...</translation>
    </message>
    <message>
        <source>S&amp;end Record to List</source>
        <translation>將棋譜送到清單(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add Record to List</source>
        <translation>將棋譜加入清單(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Load Record from Folder...</source>
        <translation>從資料夾載入棋譜(&amp;L)...</translation>
    </message>
    <message>
        <source>Load Record from &amp;Files...</source>
        <translation>從檔案載入棋譜(&amp;F)...</translation>
    </message>
    <message>
        <source>Load Record from Ig&amp;o File...</source>
        <translation>從 Igo 檔載入棋譜(&amp;O)...</translation>
    </message>
    <message>
        <source>Load lastest &amp;Go Files...</source>
        <translation>載入最新的棋譜檔(&amp;G)...</translation>
    </message>
    <message>
        <source>This is top!</source>
        <translation>已經是第一筆了！</translation>
    </message>
    <message>
        <source>This is bottom</source>
        <translation>已經是最後一筆了</translation>
    </message>
    <message>
        <source>The record could not be saved into the library: the library it came from was replaced. Save it as a file to keep it.</source>
        <translation>無法將棋譜存入棋譜庫：它原本所在的棋譜庫已被替換。請另存為檔案以保留。</translation>
    </message>
    <message>
        <source>The record could not be saved into the library: its row is gone.

%1</source>
        <translation>無法將棋譜存入棋譜庫：它所在的列已不存在。

%1</translation>
    </message>
    <message>
        <source>Export All Record...</source>
        <translation>匯出全部棋譜...</translation>
    </message>
    <message>
        <source>Export Selection Record...</source>
        <translation>匯出選取的棋譜...</translation>
    </message>
    <message>
        <source>Search the Same Record</source>
        <translation>搜尋重複的棋譜</translation>
    </message>
    <message>
        <source>Delete the Same Record</source>
        <translation>刪除重複的棋譜</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>刪除選取項目</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>After deleted the record can not be restore, are you sure want to delete?</source>
        <translation>棋譜刪除後將無法復原，確定要刪除嗎？</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be deleted; their rows stay in the list.</source>
        <translation>
            <numerusform>%n 份棋譜無法刪除，它們仍保留在清單中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>%1 of %2 records could not be exported to %3.</source>
        <translation>%2 份棋譜中有 %1 份無法匯出到 %3。</translation>
    </message>
    <message>
        <source>The list is still being filled; please search when it is done.</source>
        <translation>清單仍在載入中，請在載入完成後再搜尋。</translation>
    </message>
    <message>
        <source>Searching the games...</source>
        <translation>正在搜尋棋譜...</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>教材</translation>
    </message>
    <message>
        <source>The records could not be imported.

%1</source>
        <translation>無法匯入棋譜。

%1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>棋手</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>雙方</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>賽事</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>All Go Files</source>
        <translation>所有棋譜檔案</translation>
    </message>
    <message>
        <source>IGO File</source>
        <translation>IGO 檔案</translation>
    </message>
    <message>
        <source>All File</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CLibraryTree</name>
    <message>
        <source>The directory could not be saved.

%1</source>
        <translation>無法儲存目錄。

%1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新分類</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新項目</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Do you delete the records indexed by the item?</source>
        <translation>是否一併刪除此項目所索引的棋譜？</translation>
    </message>
    <message>
        <source>&amp;New Class</source>
        <translation>新增分類(&amp;N)</translation>
    </message>
    <message>
        <source>New &amp;Item</source>
        <translation>新增項目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>重新命名(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CTeachSide</name>
    <message>
        <source>Add Record from Files</source>
        <translation>從檔案加入棋譜</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>&amp;Load Record from Folder...</source>
        <translation>從資料夾載入棋譜(&amp;L)...</translation>
    </message>
    <message>
        <source>Load Record from &amp;Files...</source>
        <translation>從檔案載入棋譜(&amp;F)...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Search Key Words</source>
        <translation>搜尋關鍵字</translation>
    </message>
    <message>
        <source>This is top!</source>
        <translation>已經是第一筆了！</translation>
    </message>
    <message>
        <source>This is bottom</source>
        <translation>已經是最後一筆了</translation>
    </message>
    <message>
        <source>The record could not be saved into the teaching library: its row is gone. Save As keeps it in a file.

%1</source>
        <translation>無法將棋譜存入教材庫：它所在的列已不存在。可用「另存新檔」將它保留為檔案。

%1</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Please Input Key Words</source>
        <translation>請輸入關鍵字</translation>
    </message>
    <message>
        <source>The records could not be added.

%1</source>
        <translation>無法加入棋譜。

%1</translation>
    </message>
    <message>
        <source>The records could not be exported.

%1</source>
        <translation>無法匯出棋譜。

%1</translation>
    </message>
    <message>
        <source>%1 of %2 records could not be exported.</source>
        <translation>%2 份棋譜中有 %1 份無法匯出。</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>&amp;Add Record From Folder...</source>
        <translation>從資料夾加入棋譜(&amp;A)...</translation>
    </message>
    <message>
        <source>Add Record from &amp;Files...</source>
        <translation>從檔案加入棋譜(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Cut Record</source>
        <translation>剪下棋譜(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Record</source>
        <translation>貼上棋譜(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Move Selection Up</source>
        <translation>將選取項目上移(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Selection Down</source>
        <translation>將選取項目下移(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Export Reocrd...</source>
        <translation>匯出棋譜(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>All Go Files</source>
        <translation>所有棋譜檔案</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::CTrainSettingDlg</name>
    <message>
        <source>Train Life and Death Setting</source>
        <translation>死活練習設定</translation>
    </message>
    <message>
        <source>Toggle Train Life and Death mode</source>
        <translation>開啟死活練習模式</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>顯示下一手</translation>
    </message>
    <message>
        <source>After Setting, Please Select Teach From Teach Library</source>
        <translation>設定完成後，請從教材庫選擇教材</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先行方</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>Bath</source>
        <translation>雙方</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::ExportNameDialog</name>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>賽事</translation>
    </message>
    <message>
        <source>Black vs White</source>
        <translation>黑方 vs 白方</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>命名方式</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前綴</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>後綴</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::GameListModel</name>
    <message>
        <source>Has comments</source>
        <translation>有註解</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>賽事</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
</context>
<context>
    <name>vanto::library_ui::TeachListModel</name>
    <message>
        <source>Read</source>
        <translation>已讀</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未讀</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>已加書籤</translation>
    </message>
    <message>
        <source>Not bookmarked</source>
        <translation>未加書籤</translation>
    </message>
    <message>
        <source>Teach Title</source>
        <translation>教材標題</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>關鍵字</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::AssistantFolderDialog</name>
    <message>
        <source>Software Save Record File Folder</source>
        <translation>對弈軟體儲存棋譜的資料夾</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目錄</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::JoinGameDialog</name>
    <message>
        <source>Network Play Join The Game</source>
        <translation>網路對弈 加入對局</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Local IP Address</source>
        <translation>本機 IP 位址</translation>
    </message>
    <message>
        <source>Connecting IP Address</source>
        <translation>要連線的 IP 位址</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::NetworkPage</name>
    <message>
        <source>Tenuki</source>
        <translation>脫先</translation>
    </message>
    <message>
        <source>Rollback</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>認輸</translation>
    </message>
    <message>
        <source>Adjourned</source>
        <translation>封盤</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>結束對局</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新對局</translation>
    </message>
    <message>
        <source>Resume...</source>
        <translation>續盤...</translation>
    </message>
    <message>
        <source>Select Stone</source>
        <translation>交換執子顏色</translation>
    </message>
    <message>
        <source>Play First(Black)</source>
        <translation>先行(黑方)</translation>
    </message>
</context>
<context>
    <name>vanto::net_ui::SetupGameDialog</name>
    <message>
        <source>Network Play  Setup The Game</source>
        <translation>網路對弈  建立對局</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Local IP Address</source>
        <translation>本機 IP 位址</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::GameInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>對局資訊</translation>
    </message>
    <message>
        <source>Backgound Information</source>
        <translation>背景資訊</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>賽事</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>輪次</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>Black rank</source>
        <translation>黑方段位</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>White rank</source>
        <translation>白方段位</translation>
    </message>
    <message>
        <source>Black team</source>
        <translation>黑方隊伍</translation>
    </message>
    <message>
        <source>White eam</source>
        <translation>白方隊伍</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>讀秒</translation>
    </message>
    <message>
        <source>Timelimit</source>
        <translation>用時</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>貼目</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>讓子</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>對局名稱</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>評註者</translation>
    </message>
    <message>
        <source>User</source>
        <translation>記錄者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版權</translation>
    </message>
</context>
<context>
    <name>vanto::record_ui::TreePane</name>
    <message>
        <source>Current Game</source>
        <translation>目前對局</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>重新整理(&amp;F)</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一手</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一手</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新對局</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>手數</translation>
    </message>
    <message>
        <source>Coordiante</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>&amp;Add Main Branch</source>
        <translation>加入主分支(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Sub Branch</source>
        <translation>加入子分支(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load File to Branch...</source>
        <translation>載入檔案到分支(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Paste SGF to Branch</source>
        <translation>貼上 SGF 到分支(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Copy Branch</source>
        <translation>複製分支(&amp;C)</translation>
    </message>
    <message>
        <source>Insert stone</source>
        <translation>插入棋子</translation>
    </message>
    <message>
        <source>Edit next move</source>
        <translation>修改下一手</translation>
    </message>
    <message>
        <source>Add branch(Variation)</source>
        <translation>加入分支(變化)</translation>
    </message>
    <message>
        <source>&amp;Reruri Mode	Ctrl+W</source>
        <translation>Reruri 模式(&amp;R)	Ctrl+W</translation>
    </message>
    <message>
        <source>Variation Move Number &amp;Re-count Mode</source>
        <translation>變化手數重新計數模式(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Node or Branch	Ctrl+Del</source>
        <translation>刪除節點或分支(&amp;D)	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Exchange Move</source>
        <translation>交換落子方(&amp;E)</translation>
    </message>
    <message>
        <source>Tenu&amp;ki</source>
        <translation>脫先(&amp;K)</translation>
    </message>
    <message>
        <source>C&amp;ount Territory</source>
        <translation>點目(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>顯示工具列(&amp;T)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷按鈕</translation>
    </message>
    <message>
        <source>Control Pannel</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>棋譜庫</translation>
    </message>
    <message>
        <source>Move %1   White to play</source>
        <translation>第 %1 手   輪白方下</translation>
    </message>
    <message>
        <source>Move %1   Black to play</source>
        <translation>第 %1 手   輪黑方下</translation>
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
        <translation>對局資訊</translation>
    </message>
    <message>
        <source>Game Record</source>
        <translation>棋譜</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>變化</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>節點</translation>
    </message>
    <message>
        <source>Turn to next diagram</source>
        <translation>由此換下一譜</translation>
    </message>
</context>
<context>
    <name>vanto::shell::AutoplayIntervalDialog</name>
    <message>
        <source>Setting Time Interval</source>
        <translation>設定時間間隔</translation>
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
        <translation>VanteloKifuStudio 上次未正常關閉。要還原 %2 自動儲存的 %1 嗎？</translation>
    </message>
    <message>
        <source>Keep the autosaved copy for the next start?</source>
        <translation>要保留自動儲存的副本，供下次啟動時使用嗎？</translation>
    </message>
    <message>
        <source>VanteloKifuStudio did not close properly. Restore the autosaved copy of an unsaved record from %1?</source>
        <translation>VanteloKifuStudio 上次未正常關閉。要還原 %1 自動儲存的未存檔棋譜嗎？</translation>
    </message>
</context>
<context>
    <name>vanto::shell::CQuilvaneDoc</name>
    <message>
        <source>Cannot open %1

%2</source>
        <translation>無法開啟 %1

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Save As NGF File</source>
        <translation>另存為 NGF 檔</translation>
    </message>
    <message>
        <source>Record has been modified, save it or not?</source>
        <translation>棋譜已修改，是否儲存？</translation>
    </message>
    <message>
        <source>Save file failure  <byte value="xd"/>
Please confirm target destination is writable  </source>
        <translation>儲存檔案失敗  <byte value="xd"/>
請確認目標位置可以寫入  </translation>
    </message>
    <message>
        <source>SGF File(*.sgf)|*.sgf||</source>
        <translation>SGF 檔案(*.sgf)|*.sgf||</translation>
    </message>
    <message>
        <source>SGF File(*.sgf)|*.sgf|VLO File(*.vlo)|*.vlo||</source>
        <translation>SGF 檔案(*.sgf)|*.sgf|VLO 檔案(*.vlo)|*.vlo||</translation>
    </message>
    <message>
        <source>All Go Files(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|SGF MGT VLO Files(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|NGF UGF Files(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS Files(*.bdx;*.gos)|*.bdx;*.gos|IGO ISHI Files(*.igo;*.go)|*.igo;*.go|MAN GIB Files(*.man;*.gib)|*.man;*.gib|All Files(*.*)|*.*||</source>
        <translation>所有棋譜檔案(*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib)|*.sgf;*.mgt;*.vlo;*.ngf;*.ugf;*.bdx;*.gos;*.igo;*.ishi;*.go;*.man;*gib|SGF MGT VLO 檔案(*.sgf;*.mgt;*.vlo)|*.sgf;*.mgt;*.vlo|NGF UGF 檔案(*.ugf;*.ngf)|*.ugf;*.ngf|BDX GOS 檔案(*.bdx;*.gos)|*.bdx;*.gos|IGO ISHI 檔案(*.igo;*.go)|*.igo;*.go|MAN GIB 檔案(*.man;*.gib)|*.man;*.gib|所有檔案(*.*)|*.*||</translation>
    </message>
    <message>
        <source>NGF Files(*.ngf)|*.ngf||</source>
        <translation>NGF 檔案(*.ngf)|*.ngf||</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
</context>
<context>
    <name>vanto::shell::EditView</name>
    <message>
        <source>Good shape.</source>
        <translation>好形。</translation>
    </message>
    <message>
        <source>This is the vital point.</source>
        <translation>這是急所。</translation>
    </message>
    <message>
        <source>Too slow: tenuki was bigger.</source>
        <translation>太緩：脫先更大。</translation>
    </message>
    <message>
        <source>An empty triangle: bad shape.</source>
        <translation>空三角：愚形。</translation>
    </message>
</context>
<context>
    <name>vanto::shell::FileAssociationsDialog</name>
    <message>
        <source>Modify File Associations</source>
        <translation>修改檔案關聯</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Turn over</source>
        <translation>反向選取</translation>
    </message>
</context>
<context>
    <name>vanto::shell::HelpWindow</name>
    <message>
        <source>VanteloKifuStudio Help</source>
        <translation>VanteloKifuStudio 說明</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一頁(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>下一頁(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>首頁(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>沒有程式能開啟 %1</translation>
    </message>
    <message>
        <source>This page of the manual is missing: %1</source>
        <translation>找不到使用手冊的這一頁：%1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The user manual is missing&lt;/h2&gt;&lt;p&gt;It should be the file&lt;/p&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p&gt;Reinstall the program to bring it back; the manual is also the file &lt;code&gt;docs/manual/index.html&lt;/code&gt; of the program&apos;s sources.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;找不到使用手冊&lt;/h2&gt;&lt;p&gt;它應該是這個檔案：&lt;/p&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt;&lt;/p&gt;&lt;p&gt;請重新安裝程式以恢復手冊；手冊也是程式原始碼中的檔案 &lt;code&gt;docs/manual/index.html&lt;/code&gt;。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>vanto::shell::LibraryCommands</name>
    <message>
        <source>The library is busy importing records; try again when the import has finished.</source>
        <translation>棋譜庫正在匯入棋譜，請在匯入完成後再試一次。</translation>
    </message>
    <message>
        <source>Failed

%1</source>
        <translation>失敗

%1</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Backing up the library...</source>
        <translation>正在備份棋譜庫...</translation>
    </message>
    <message>
        <source>The go library will replace current go library, continue?</source>
        <translation>載入的棋譜庫將取代目前的棋譜庫，是否繼續？</translation>
    </message>
    <message>
        <source>The teach library will replace current teach library, continue?</source>
        <translation>載入的教材庫將取代目前的教材庫，是否繼續？</translation>
    </message>
    <message>
        <source>DAT Files(*.dat)|*.dat||</source>
        <translation>DAT 檔案(*.dat)|*.dat||</translation>
    </message>
    <message>
        <source>Loading the library...</source>
        <translation>正在載入棋譜庫...</translation>
    </message>
    <message>
        <source>Compressing the library...</source>
        <translation>正在壓縮棋譜庫...</translation>
    </message>
    <message>
        <source>Updating the library...</source>
        <translation>正在更新棋譜庫...</translation>
    </message>
</context>
<context>
    <name>vanto::shell::MainWindow</name>
    <message>
        <source>File Associations</source>
        <translation>檔案關聯</translation>
    </message>
    <message>
        <source>About VanteloKifuStudio</source>
        <translation>關於 VanteloKifuStudio</translation>
    </message>
    <message>
        <source>Replay, study and annotate Go game records.</source>
        <translation>打譜、研究並評註圍棋棋譜。</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>使用手冊</translation>
    </message>
</context>
<context>
    <name>vanto::shell::MusicListDialog</name>
    <message>
        <source>Select Music</source>
        <translation>選擇音樂</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>加入(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac *.mid *.midi);;All Files (*)</source>
        <translation>音訊檔案 (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a *.aac *.mid *.midi);;所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>vanto::shell::NetCommands</name>
    <message>
        <source>Cannot wait for the opponent on port %1: %2</source>
        <translation>無法在連接埠 %1 等待對手連線：%2</translation>
    </message>
    <message>
        <source>Connecting to Opponent computer......</source>
        <translation>正在連線到對手的電腦......</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路對弈</translation>
    </message>
    <message>
        <source>Opponent is disconnect  </source>
        <translation>對手已中斷連線  </translation>
    </message>
    <message>
        <source>IP Address you entry is no correct, please re-enter  <byte value="xd"/>
If you are no connect into Internet, will show this message as well  </source>
        <translation>你輸入的 IP 位址不正確，請重新輸入  <byte value="xd"/>
如果你的電腦沒有連上網路，也會出現這個訊息  </translation>
    </message>
    <message>
        <source>Connecting to Opponent computer fail. Please check whether now your computer is connect into Internet or Opponent already setup the game.<byte value="xd"/>
Retry To Make Connection?</source>
        <translation>連線到對手的電腦失敗。請檢查你的電腦是否已連上網路，或對手是否已建立對局。<byte value="xd"/>
要重新連線嗎？</translation>
    </message>
    <message>
        <source>Select table of content</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
<context>
    <name>vanto::shell::OtherSettingDialog</name>
    <message>
        <source>Other Setting</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Current Stone</source>
        <translation>最新一手</translation>
    </message>
    <message>
        <source>Current Stone Marker Color</source>
        <translation>最新一手的標記顏色</translation>
    </message>
    <message>
        <source>Current Stone Font Color</source>
        <translation>最新一手的文字顏色</translation>
    </message>
    <message>
        <source>Autoplay Time Interval (Second)</source>
        <translation>自動打譜間隔(秒)</translation>
    </message>
    <message>
        <source>Show Last Move Number Only</source>
        <translation>只顯示最後一手的手數</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Variation Move Number Re-count Mode</source>
        <translation>變化手數重新計數模式</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Guess Mode</source>
        <translation>猜棋模式</translation>
    </message>
    <message>
        <source>Right Click Clean Out Try Play Move</source>
        <translation>按右鍵清除試下的著手</translation>
    </message>
    <message>
        <source>Display Node Internal Result</source>
        <translation>顯示節點內的變化</translation>
    </message>
    <message>
        <source>Marking Stone</source>
        <translation>顯示棋子手數</translation>
    </message>
    <message>
        <source>Uppercase Letter Label</source>
        <translation>大寫字母標記</translation>
    </message>
    <message>
        <source>Show Next Mode</source>
        <translation>顯示下一手模式</translation>
    </message>
    <message>
        <source>No Show Variation</source>
        <translation>不顯示變化</translation>
    </message>
    <message>
        <source>Next Move Hints</source>
        <translation>下一手提示</translation>
    </message>
    <message>
        <source>Stone Sound</source>
        <translation>落子音效</translation>
    </message>
    <message>
        <source>Dead Stone Sound</source>
        <translation>提子音效</translation>
    </message>
    <message>
        <source>Variation Sound</source>
        <translation>變化音效</translation>
    </message>
    <message>
        <source>WAV Files(*.wav)|*.wav||</source>
        <translation>WAV 檔案(*.wav)|*.wav||</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::BatchConvertDialog</name>
    <message>
        <source>Game Record Format Conversion</source>
        <translation>棋譜格式轉換</translation>
    </message>
    <message>
        <source>Current Record Path</source>
        <translation>來源棋譜路徑</translation>
    </message>
    <message>
        <source>Target Record Format</source>
        <translation>目標棋譜格式</translation>
    </message>
    <message>
        <source>Target Record Path</source>
        <translation>目標棋譜路徑</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Choose the target record path first.</source>
        <translation>請先選擇目標棋譜路徑。</translation>
    </message>
    <message>
        <source>1 file converted.</source>
        <translation>已轉換 1 個檔案。</translation>
    </message>
    <message>
        <source>%1 files converted.</source>
        <translation>已轉換 %1 個檔案。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::SplitSgfDialog</name>
    <message>
        <source>Split SGF</source>
        <translation>分割 SGF</translation>
    </message>
    <message>
        <source>Select SGF File</source>
        <translation>選擇 SGF 檔</translation>
    </message>
    <message>
        <source>Save To...</source>
        <translation>儲存到...</translation>
    </message>
    <message>
        <source>Sub File Name</source>
        <translation>子檔案名稱</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>SGF Files(*.sgf)</source>
        <translation>SGF 檔案(*.sgf)</translation>
    </message>
    <message>
        <source>Choose the folder to save to first.</source>
        <translation>請先選擇要儲存的資料夾。</translation>
    </message>
    <message>
        <source>%1 games written.</source>
        <translation>已寫出 %1 份棋譜。</translation>
    </message>
    <message>
        <source>The text from byte %1 on closes no game and was not written.</source>
        <translation>從第 %1 位元組起的內容不構成完整的對局，未寫出。</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::TryPlayWindow</name>
    <message>
        <source>Try Play In New Window</source>
        <translation>在新視窗試下</translation>
    </message>
    <message>
        <source>Please Input Play(Fuseki)</source>
        <translation>請輸入布局著手</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一手</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一手</translation>
    </message>
    <message>
        <source>End</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>No Match Order</source>
        <translation>不比對順序</translation>
    </message>
    <message>
        <source>No Match Black</source>
        <translation>不比對黑子</translation>
    </message>
    <message>
        <source>No Match White</source>
        <translation>不比對白子</translation>
    </message>
    <message>
        <source>Search Steps</source>
        <translation>搜尋手數</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Keep the tried line as a variation of the record</source>
        <translation>將試下的棋步保留為棋譜的變化</translation>
    </message>
    <message>
        <source>There is no new move to keep.</source>
        <translation>沒有可保留的新著手。</translation>
    </message>
    <message>
        <source>The position this window started from is no longer in the record; the line cannot be kept.</source>
        <translation>此視窗開始時的局面已不在棋譜中，無法保留這些棋步。</translation>
    </message>
    <message>
        <source>The line cannot be added to the record now.</source>
        <translation>目前無法將這些棋步加入棋譜。</translation>
    </message>
    <message>
        <source>Please enter an integer between 1 and 500.</source>
        <translation>請輸入 1 到 500 之間的整數。</translation>
    </message>
</context>
<context>
    <name>vanto::tools_ui::UniteSgfDialog</name>
    <message>
        <source>Unite SGF File</source>
        <translation>合併 SGF 檔</translation>
    </message>
    <message>
        <source>Select SGF Folder</source>
        <translation>選擇 SGF 資料夾</translation>
    </message>
    <message>
        <source>Save To...</source>
        <translation>儲存到...</translation>
    </message>
    <message>
        <source>Unite</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Choose the file to save to first.</source>
        <translation>請先選擇要儲存的檔案。</translation>
    </message>
    <message>
        <source>SGF Files</source>
        <translation>SGF 檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
